#include "LabelFit.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

#include "PanelDesign.h"

int FittingPixelSize(const QList<QLabel*>& labels, int pixel_size, const QFont& measured) {
  constexpr int kSmallestPixels = 8;
  auto all_fit = [&labels](const QFont& font, double* scale) {
    const QFontMetrics metrics(font);
    bool fit = true;
    for (const QLabel* label : labels) {
      const int advance = metrics.horizontalAdvance(label->text());
      fit = fit && advance <= label->width();
      if (scale && advance > 0) *scale = std::min(*scale, double(label->width()) / advance);
    }
    return fit;
  };
  double scale = double(pixel_size) / measured.pixelSize();
  all_fit(measured, &scale);
  int size = std::clamp(int(measured.pixelSize() * scale), kSmallestPixels, pixel_size);
  while (size > kSmallestPixels && !all_fit(DesignFont(size), nullptr)) --size;
  return size;
}
