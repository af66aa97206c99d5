#pragma once

#include <QImage>
#include <QPainter>
#include <QLineF>

#include <optional>
#include <vector>

#include "PenCanvas.h"
#include "Raster.h"
#include "StrokeShapes.h"

// The pen drawn by QPainter. Qt draws into a 24-bit image through a slow
// generic path (it even hands the spans of a long line to worker threads), so
// the lines go to a transparent 32-bit overlay of the raster's size instead,
// where the rasteriser covers exactly the same pixels; the covered pixels are
// then copied into the raster, in drawing order, and cleared from the
// overlay. A short line well inside the image is copied from its kept shape
// instead. The longer lines of one pen are held back until the pen changes
// or Flush: a part drawn again as it was (a control net while the probe
// moves) lands the pixels it covered the last time without a stroke.
class QtPenCanvas : public PenCanvas {
 public:
  void Line(Raster& image, PixelPos from, PixelPos to, std::uint32_t color, int width) override;
  void Flush(Raster& image) override;

 private:
  // A line as drawn, and as the painter takes it (clipped near the image
  // where an end lies far out); the ends alone tell two lines apart.
  struct Segment {
    PixelPos from, to;
    QLineF on_image;
    bool operator==(const Segment& other) const {
      return from.x == other.from.x && from.y == other.from.y && to.x == other.to.x &&
             to.y == other.to.y;
    }
  };
  struct CoveredRow {
    int row, left, right;
  };
  // The last part a pen landed: the pen, the image's size, its lines and the
  // pixels they covered, as runs. Only the last, so that a picture that
  // differs from the one before (a turn, a moved point) strokes anew.
  struct KeptPart {
    std::uint32_t color;
    int width, image_width, image_height;
    std::vector<Segment> lines;
    std::vector<CoveredRow> landed;
  };
  // A picture draws with a few pens (up to nine with every overlay shown);
  // the least recently landed pen's part goes first.
  static constexpr std::size_t kKeptParts = 12;

  // Points the overlay at the image; a part held back for another image
  // belongs to a picture that is finished or gone, and is dropped.
  void Aim(Raster& image);
  // The line as the painter may take it: clipped near the image when an end
  // lies far out; none when it misses the image.
  static std::optional<QLineF> OnImage(const Raster& image, PixelPos from, PixelPos to, int width);
  // Lands the held-back part: from a kept part drawn alike, or stroked.
  void LandPart(Raster& image);
  // Strokes a line of the current pen into the overlay.
  void Stroke(const Segment& segment);
  static void StoreRun(Raster& image, const CoveredRow& run, Rgb rgb);
  // Copies the covered pixels of the pending windows into the image, keeps
  // them as runs and clears them from the overlay.
  void Land(Raster& image, std::vector<CoveredRow>& landed);
  // Adds the columns the line may cover in each row it reaches.
  void MarkCovered(const QLineF& line, int width);

  StrokeShapes shapes_;
  Raster* image_ = nullptr;  // the image the held-back part belongs to
  QImage overlay_;
  QPainter painter_;
  std::vector<Segment> part_;  // the current pen's longer lines, held back
  // The columns, row by row, that each stroked line may cover: a line's own
  // window, so that landing reads no more than the lines cross.
  std::vector<CoveredRow> pending_;
  std::vector<KeptPart> kept_parts_;  // the most recently landed last
  std::uint32_t color_ = 0;
  int width_ = -1;
};

// A QImage over the raster's bytes (no copy; valid until the raster is resized).
QImage RasterImage(Raster& image);
QImage RasterImage(const Raster& image);
