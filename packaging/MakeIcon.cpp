// make_icon PICTURE DIR NAME SIZE...: a program's picture as its icon, in
// each size: DIR/SIZExSIZE/apps/NAME.png. The drawing is cut out of the
// white image, its lines thickened so that they survive the scaling, and
// set on a white rounded square that shows on dark menus as on light ones.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

constexpr double kMargin = 0.04;       // free border of the drawing, per side
constexpr double kCardInset = 0.03;    // the card's distance from the icon's edge
constexpr double kCardRadius = 0.12;   // corner radius, of the icon's size
constexpr double kLineGrowth = 0.35;   // lines thicken by this much of a scale step

QRect DrawingBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xffffff) != 0xffffff) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// Every pixel takes the darkest colour within radius: thin lines widen and
// keep their colour.
QImage Thickened(const QImage& image, int radius) {
  if (radius == 0) return image;
  QImage out(image.size(), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      QRgb darkest = image.pixel(x, y);
      for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height()) continue;
          const QRgb candidate = image.pixel(sx, sy);
          if (qGray(candidate) < qGray(darkest)) darkest = candidate;
        }
      out.setPixel(x, y, darkest);
    }
  return out;
}

QImage Icon(const QImage& thick, const QRect& square, int size) {
  QImage drawing(square.size(), QImage::Format_RGB32);
  drawing.fill(Qt::white);
  QPainter(&drawing).drawImage(QPoint(0, 0), thick, square);
  const int card = size - 2 * int(size * kCardInset + 0.5);
  const QImage scaled =
      drawing.scaled(card, card, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath outline;
  const QRectF card_rect((size - card) / 2.0, (size - card) / 2.0, card, card);
  outline.addRoundedRect(card_rect, size * kCardRadius, size * kCardRadius);
  painter.setClipPath(outline);
  painter.drawImage(card_rect.topLeft(), scaled);
  painter.setClipping(false);
  painter.setPen(QPen(QColor(160, 160, 160), std::max(1.0, size / 64.0)));
  painter.drawPath(outline);
  return icon;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_icon PICTURE DIR NAME SIZE...\n");
    return 2;
  }
  const QImage picture = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const QRect bounds = DrawingBounds(picture);
  if (bounds.isEmpty()) {
    std::fprintf(stderr, "make_icon: %s holds no drawing\n", argv[1]);
    return 1;
  }
  const int side = int(std::max(bounds.width(), bounds.height()) * (1 + 2 * kMargin));
  const QRect square(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side);

  std::map<int, QImage> thickened;  // by radius
  for (int k = 4; k < argc; ++k) {
    const int size = std::atoi(argv[k]);
    const int radius = int(kLineGrowth * side / size);
    if (!thickened.count(radius)) thickened[radius] = Thickened(picture, radius);
    const QString folder = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
    const QString file = folder + "/" + QString::fromLocal8Bit(argv[3]) + ".png";
    if (size <= 0 || !QDir().mkpath(folder) || !Icon(thickened[radius], square, size).save(file)) {
      std::fprintf(stderr, "make_icon: cannot write %s\n", file.toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
