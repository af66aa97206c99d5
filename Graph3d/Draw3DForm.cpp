#include "Draw3DForm.h"

#include <QPainter>

#include "LabelPainting.h"
#include "ScreenImage.h"

namespace {
// Design values of the form, replaced by the program at start.
constexpr int kDesignLeft = 311, kDesignTop = 91;
constexpr int kDesignClientWidth = 500, kDesignClientHeight = 500;
}  // namespace

TDraw3DForm::TDraw3DForm() {
  setWindowTitle("3-D View Window ");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  move(kDesignLeft, kDesignTop);
  resize(kDesignClientWidth, kDesignClientHeight);
  engine_.SetPenCanvas(&pen_canvas_);
  engine_.SetRepaintHandler([this] { update(); });
}

void TDraw3DForm::paintEvent(QPaintEvent*) {
  const Raster& image = engine_.Image();
  if (image.Width() == 0 || image.Height() == 0) return;
  QPainter painter(this);
  PaintRaster(painter, image, screen_strip_);
  PaintLabels(painter, engine_.Labels());
}
