// The segment and polyline operations of TDraw3D.
#include <vector>

#include "Draw3D.h"
#include "ProjectionModes.h"

// Expects a point that has already been through ModeImage or SampleOnSphere: this step only takes
// it to the picture plane and then to a column and row.
PixelPos TDraw3D::PixelOf(const TPoint3D& P) const {
  const PicturePoint picture = ProjectPoint(P);
  const std::int32_t column = XToPixel(picture.u);
  return PixelPos{column, YToPixel(picture.v)};
}

// Modes 0 and 1 leave the point as it is. Spherical segments don't come through here, as they need
// a whole run of samples.
TPoint3D TDraw3D::ModeImage(const TPoint3D& P) const {
  return ProjMode == kCentralMode ? CentralProject(P) : P;
}

// Overwrites SegPoints and PolyPoints, so P1 and P2, being references, must not refer into either
// array. Adding 0.05 repeatedly leaves the last t only within rounding of 1; the 1.05 bound has
// room for that drift, so k ends the loop after 21 samples.
void TDraw3D::SampleOnSphere(const TPoint3D& P1, const TPoint3D& P2) {
  double t = 0;
  for (int k = 0; k < kSegmentSamples && t <= 1.05; ++k, t += kSegmentStep) {
    SegPoints[k] = SegmentSample(P1, P2, t);
    PolyPoints[k] = SphereProject(SegPoints[k]);
  }
}

void TDraw3D::RasterSegment(const TPoint3D& P1, const TPoint3D& P2, Rgb color) {
  if (ProjMode < kSphericalMode) {
    const TPoint3D Q1 = ModeImage(P1);
    const TPoint3D Q2 = ModeImage(P2);
    // C++ leaves the order of argument evaluation open; a separate statement makes sure the first
    // end is converted before the second.
    const PixelPos a = PixelOf(Q1);
    ::RasterLine(image_, a, PixelOf(Q2), color);
    return;
  }
  SampleOnSphere(P1, P2);
  // 21 samples make 20 chords. RasterLine drops a chord with an end outside the image, so an arc
  // crossing the edge loses whole chords there while the others are still drawn.
  for (int k = 0; k + 1 < kSegmentSamples; ++k) {
    const PixelPos a = PixelOf(PolyPoints[k]);
    ::RasterLine(image_, a, PixelOf(PolyPoints[k + 1]), color);
  }
}

// The ends are projected even when no pen canvas is set, so whatever the projection throws is
// thrown either way.
void TDraw3D::PenLines(const TPoint3D& P1, const TPoint3D& P2, Rgb color) {
  const std::uint32_t pen_color = PackedColor(color);
  if (ProjMode < kSphericalMode) {
    const TPoint3D Q1 = ModeImage(P1);
    const TPoint3D Q2 = ModeImage(P2);
    const PixelPos a = PixelOf(Q1);
    const PixelPos b = PixelOf(Q2);
    if (pen_canvas_) pen_canvas_->Line(image_, a, b, pen_color, pen_width_);
    return;
  }
  SampleOnSphere(P1, P2);
  PixelPos from = PixelOf(PolyPoints[0]);
  for (int k = 1; k < kSegmentSamples; ++k) {
    const PixelPos to = PixelOf(PolyPoints[k]);
    if (pen_canvas_) pen_canvas_->Line(image_, from, to, pen_color, pen_width_);
    from = to;
  }
}

void TDraw3D::Record(const char* operation, Rgb color, int pen_width, const TPoint3D* points,
                     int n) {
  // Without an observer the points are not copied. With one, the call gets its own copy of the
  // model points, taken before any projection.
  if (!observer_) return;
  observer_->OnDrawCall(DrawCall{operation, color, pen_width, {points, points + n}, group_, part_});
}

// The ends come by value, so a caller may pass elements of PolyPoints although spherical sampling
// overwrites that array.
void TDraw3D::DrawSegment(TPoint3D P1, TPoint3D P2, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue) {
  const Rgb color = Mapped(red, green, blue);
  const TPoint3D ends[] = {P1, P2};
  Record("DrawSegment", color, 1, ends, 2);
  // Pen lines may still be held back; landing them first keeps this later segment on top of them.
  FlushPen();
  RasterSegment(P1, P2, color);
}

// In the parallel mode each point's pixel is found once, in the order the
// segments meet them, and line(from, to) joins them. The other modes go
// segment by segment; only the spherical one writes PolyPoints while drawing,
// so it works on a copy and a polyline drawn from PolyPoints keeps its points.
template <class PixelLineFn, class SegmentFn>
void TDraw3D::ForEachSegment(const TPointArray& Points, std::uint16_t n, PixelLineFn&& line,
                             SegmentFn&& segment) {
  // Reads Points[0] unconditionally, so callers check n first. Four points cost four conversions
  // for three lines here, against six when going segment by segment.
  if (ProjMode < kCentralMode) {
    PixelPos from = PixelOf(Points[0]);
    for (int i = 1; i < n; ++i) {
      const PixelPos to = PixelOf(Points[i]);
      line(from, to);
      from = to;
    }
  } else if (ProjMode < kSphericalMode) {
    for (int i = 0; i + 1 < n; ++i) segment(Points[i], Points[i + 1]);
  } else {
    std::vector<TPoint3D> copy(Points.begin(), Points.begin() + n);
    for (int i = 0; i + 1 < n; ++i) segment(copy[i], copy[i + 1]);
  }
}

void TDraw3D::DrawPolyline(const TPointArray& Points, std::uint16_t n, std::uint8_t red,
                           std::uint8_t green, std::uint8_t blue) {
  // A 16-bit n can exceed the 801 points of the buffer. Rejecting it before Record means a refused
  // polyline is neither reported nor drawn.
  if (n < 2 || n > kPointArraySize) return;
  const Rgb color = Mapped(red, green, blue);
  Record("DrawPolyline", color, 1, Points.data(), n);
  FlushPen();
  ForEachSegment(
      Points, n, [&](PixelPos from, PixelPos to) { ::RasterLine(image_, from, to, color); },
      [&](const TPoint3D& a, const TPoint3D& b) { RasterSegment(a, b, color); });
}

void TDraw3D::PenSegment(TPoint3D P1, TPoint3D P2, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue) {
  const Rgb color = Mapped(red, green, blue);
  const TPoint3D ends[] = {P1, P2};
  Record("PenSegment", color, pen_width_, ends, 2);
  // No FlushPen here: the line goes to the pen itself, which may hold it back together with
  // earlier ones.
  PenLines(P1, P2, color);
}

void TDraw3D::PenPolyline(const TPointArray& Points, std::uint16_t n, std::uint8_t red,
                          std::uint8_t green, std::uint8_t blue) {
  if (n < 2 || n > kPointArraySize) return;
  const Rgb color = Mapped(red, green, blue);
  Record("PenPolyline", color, pen_width_, Points.data(), n);
  const std::uint32_t pen_color = PackedColor(color);
  ForEachSegment(
      Points, n,
      [&](PixelPos from, PixelPos to) {
        if (pen_canvas_) pen_canvas_->Line(image_, from, to, pen_color, pen_width_);
      },
      [&](const TPoint3D& a, const TPoint3D& b) { PenLines(a, b, color); });
}
