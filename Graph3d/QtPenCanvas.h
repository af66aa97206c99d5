#pragma once

#include <QImage>
#include <QPainter>
#include <QLineF>

#include <vector>

#include "PenCanvas.h"
#include "Raster.h"
#include "StrokeShapes.h"

// The pen drawn by QPainter. Qt draws into a 24-bit image through a slow
// generic path (it even hands the spans of a long line to worker threads), so
// the lines go to a transparent 32-bit overlay of the raster's size instead,
// where the rasteriser covers exactly the same pixels; Flush copies the
// covered pixels into the raster, in drawing order, and clears the overlay.
// A short line well inside the image is copied from its kept shape instead.
class QtPenCanvas : public PenCanvas {
 public:
  void Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color, int width) override;
  void Flush(Raster& image) override;

 private:
  // Points the overlay at the image, landing what another image still holds.
  void Aim(Raster& image);
  // Copies the covered pixels of the pending windows into the image (none:
  // drops them) and clears them from the overlay.
  void Land(Raster* image);
  // Adds the columns the line may cover in each row it reaches.
  void MarkCovered(const QLineF& line, int width);

  StrokeShapes shapes_;
  Raster* image_ = nullptr;  // the image the pending lines belong to
  QImage overlay_;
  QPainter painter_;
  // The columns, row by row, that each line since the last Flush may cover:
  // a line's own window, so that landing reads no more than the lines cross.
  struct CoveredRow {
    int row, left, right;
  };
  std::vector<CoveredRow> pending_;
  std::uint32_t color_ = 0;
  int width_ = -1;
};

// A QImage over the raster's bytes (no copy; valid until the raster is resized).
QImage RasterImage(Raster& image);
QImage RasterImage(const Raster& image);
