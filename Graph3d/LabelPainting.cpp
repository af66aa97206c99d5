/*
 * Draws each label's text in its own colour over what the painter already holds.
 */
#include "LabelPainting.h"

#include <QFont>

namespace {
constexpr int kLabelPixels = 11;
}

void PaintLabels(QPainter& painter, const std::vector<PictureLabel>& labels) {
  if (labels.empty()) return;
  // The loop changes the font and pen; the matching restore gives the caller's back.
  painter.save();
  QFont font;
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kLabelPixels);
  painter.setFont(font);
  for (const PictureLabel& label : labels) {
    painter.setPen(QColor(label.color.red, label.color.green, label.color.blue));
    painter.drawText(label.at.x, label.at.y, QString::fromStdString(label.text));
  }
  painter.restore();
}
