#pragma once

#include <QImage>

#include "PenCanvas.h"
#include "Raster.h"

// The pen drawn by QPainter straight into the raster's own bytes.
class QtPenCanvas : public PenCanvas {
 public:
  explicit QtPenCanvas(Raster& image) : image_(image) {}
  void Line(PixelPos from, PixelPos to, std::uint32_t color, int width) override;

 private:
  Raster& image_;
};

// A QImage over the raster's bytes (no copy; valid until the raster is resized).
QImage RasterImage(Raster& image);
QImage RasterImage(const Raster& image);
