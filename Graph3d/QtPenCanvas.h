#pragma once

#include <QImage>
#include <QPainter>
#include <QLineF>

#include <vector>

#include "PenCanvas.h"
#include "Raster.h"

// The pen drawn by QPainter. Qt draws into a 24-bit image through a slow
// generic path (it even hands the spans of a long line to worker threads), so
// the lines go to a transparent 32-bit overlay of the raster's size instead,
// where the rasteriser covers exactly the same pixels; Flush copies the
// covered pixels into the raster, in drawing order, and clears the overlay.
class QtPenCanvas : public PenCanvas {
 public:
  void Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color, int width) override;
  void Flush(Raster& image) override;

 private:
  // Points the overlay at the image, landing what another image still holds.
  void Aim(Raster& image);
  // Copies the covered pixels of the pending spans into the image (none:
  // drops them) and clears them from the overlay.
  void Land(Raster* image);
  // Widens each row's pending span by what the line may cover in that row.
  void MarkCovered(const QLineF& line, int width);

  Raster* image_ = nullptr;  // the image the pending lines belong to
  QImage overlay_;
  QPainter painter_;
  // Per row, the columns the lines since the last Flush may cover (left >
  // right where none); rows outside [top, bottom] have none.
  std::vector<int> left_, right_;
  int top_ = 0, bottom_ = -1;
  std::uint32_t color_ = 0;
  int width_ = -1;
};

// A QImage over the raster's bytes (no copy; valid until the raster is resized).
QImage RasterImage(Raster& image);
QImage RasterImage(const Raster& image);
