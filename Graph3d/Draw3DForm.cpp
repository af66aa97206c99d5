/*
 * Paints the image last handed to Show, then its labels over it, on a white widget; before the
 * first Show, or for an empty image, only the background appears.
 */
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
}

void TDraw3DForm::Show(const Raster& image, const std::vector<PictureLabel>& labels) {
  // Only the addresses are kept, so both objects must outlive every paint until another Show
  // replaces them.
  image_ = &image;
  labels_ = &labels;
  update();
}

void TDraw3DForm::paintEvent(QPaintEvent*) {
  if (!image_ || image_->Width() == 0 || image_->Height() == 0) return;
  QPainter painter(this);
  PaintRaster(painter, *image_, screen_strip_);
  PaintLabels(painter, *labels_);
}
