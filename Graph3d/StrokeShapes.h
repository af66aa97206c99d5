#pragma once

#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

// How far a line's pixels reach from its ends, in whole pixels: half the
// pen's width and the rasteriser's rounding, with room to spare.
constexpr int StrokeReach(int width) { return width + 2; }

// The pixels Qt's round-capped pen covers for a short line between two whole
// pixel positions, kept by the line's step and the pen's width. Qt's
// rasteriser holds outlines on a 1/64-pixel grid and samples pixel centres,
// so a line moved by whole pixels covers the same pixels moved alike: each
// shape is stroked by Qt once and then copied. Curves drawn as many short
// steps in a wide pen cost a copy a step instead of a stroke.
class StrokeShapes {
 public:
  static constexpr int kLongestStep = 16;
  static constexpr int kWidestPen = 8;
  static constexpr int kMostRows = kLongestStep + 2 * StrokeReach(kWidestPen) + 1;

  // A line's covered pixels: in each row from the top one, the columns from
  // left to right, both included, all relative to the line's start. A
  // stroke is convex, so a row's pixels are one run.
  struct Shape {
    int top = 0, rows = 0;
    std::array<std::int8_t, kMostRows> left{}, right{};
  };

  StrokeShapes();
  ~StrokeShapes();
  StrokeShapes(const StrokeShapes&) = delete;
  StrokeShapes& operator=(const StrokeShapes&) = delete;

  // The shape of the line from (0, 0) to (dx, dy) in the pen of that width;
  // nullptr for a line too long or a pen too wide to keep, or for the rare
  // shape that is not one run a row.
  const Shape* Of(int dx, int dy, int width);

 private:
  struct Kept {
    bool stroked = false, usable = false;
    Shape shape;
  };
  // Strokes the line with Qt's pen in the scratch image and reads its pixels
  // back; false when they are not one run a row.
  bool Stroke(int dx, int dy, int width, Shape& shape);

  static constexpr int kSide = 2 * kLongestStep + 1;
  // A width's table is made whole when the width is first drawn, so the
  // memory a pen holds stops growing once its widths have been used.
  std::array<std::vector<Kept>, kWidestPen + 1> by_width_;
  // Where shapes are stroked, kept painting: a painter's start costs more
  // than a short line.
  QImage scratch_;
  std::unique_ptr<QPainter> painter_;
  int painter_width_ = -1;
};
