#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Axonometry.h"
#include "Color.h"
#include "ColorMap.h"
#include "DrawCallObserver.h"
#include "FloatFault.h"
#include "PenCanvas.h"
#include "PictureLabel.h"
#include "Point3D.h"
#include "Raster.h"
#include "RasterLine.h"

// The view engine: the 24-bit image, the world window and its pixel mapping,
// the projection, and the 3-D segment and polyline operations. Plain C++; one
// engine draws one picture, with the pen it is given.
//
// Floating-point faults (a zero-width window, a zero angle, a pixel beyond 32
// bits) throw FloatFault and leave the image as far as it was drawn.
class TDraw3D {
 public:
  std::uint8_t ProjMode = 0;
  TPoint3D Eye;
  TPoint3D ViewDir;
  double ScaleX = 0, ScaleY = 0;    // pixels per world unit
  double OffsetX = 0, OffsetY = 0;  // pixel column of x = 0, row of y = 0
  TAxonMatrix AxonMatrix;
  double WinX1 = 0, WinX2 = 0;  // world window: left, right
  double WinY1 = 0, WinY2 = 0;  // world window: bottom, top
  double U = 0, DU = 0, V = 0, DV = 0;  // the draw steps' parameter walk
  TPointArray SegPoints{};
  TPointArray PolyPoints{};

  void SetImageSize(int width, int height, Rgb color = {});
  void ClearImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

  // Maps X1..X2 to columns 0..W and Y2..Y1 to rows 0..H of the W x H image.
  void SetWindow(double X1, double X2, double Y1, double Y2);
  std::int32_t XToPixel(double u) const { return RoundToInt32(ScaleX * u + OffsetX); }
  std::int32_t YToPixel(double v) const { return RoundToInt32(OffsetY - ScaleY * v); }
  void RasterLine(PixelPos p1, PixelPos p2, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue);

  // Horizontal angle A, vertical angle B, in degrees; sets ProjMode to 1.
  void SetAxonometry(double A, double B);
  PicturePoint ProjectPoint(const TPoint3D& P) const { return ::ProjectPoint(AxonMatrix, P); }
  // The pixel a model point maps to in the parallel mode: ProjectPoint, then
  // XToPixel and YToPixel.
  PixelPos PixelOf(const TPoint3D& P) const;
  TPoint3D CentralProject(const TPoint3D& P) const;
  TPoint3D SphereProject(const TPoint3D& P) const;

  // Raster family: one-pixel lines; a segment with an end outside is dropped.
  void DrawSegment(TPoint3D P1, TPoint3D P2, std::uint8_t red, std::uint8_t green,
                   std::uint8_t blue);
  // Segments Points[i] to Points[i + 1], i = 0..n-2, as the points stood when
  // the call began (even where the spherical mode overwrites PolyPoints); a
  // count outside 2..801 draws nothing.
  void DrawPolyline(const TPointArray& Points, std::uint16_t n, std::uint8_t red,
                    std::uint8_t green, std::uint8_t blue);
  // Pen family: the canvas pen at its current width, clipped to the image.
  void PenSegment(TPoint3D P1, TPoint3D P2, std::uint8_t red, std::uint8_t green,
                  std::uint8_t blue);
  void PenPolyline(const TPointArray& Points, std::uint16_t n, std::uint8_t red,
                   std::uint8_t green, std::uint8_t blue);

  // A text label at P's pixel (parallel mode) moved by (dx, dy) pixels, in
  // the colour; kept until the next ClearImage, painted by the window layer
  // over the raster.
  void Label(const TPoint3D& P, std::string text, std::uint8_t red, std::uint8_t green,
             std::uint8_t blue, int dx = 0, int dy = 0);
  const std::vector<PictureLabel>& Labels() const { return labels_; }

  // The image as it is now is complete: every pen line has reached it.
  void Repaint();

  // The image with every line drawn so far.
  Raster& Image() {
    FlushPen();
    return image_;
  }
  const Raster& Image() const {
    FlushPen();
    return image_;
  }
  void SetPenWidth(int width) { pen_width_ = width; }
  int PenWidth() const { return pen_width_; }

  void SetPenCanvas(PenCanvas* canvas) { pen_canvas_ = canvas; }
  // The finished image and labels, taken out of the engine.
  Raster TakeImage() {
    FlushPen();
    return std::move(image_);
  }
  std::vector<PictureLabel> TakeLabels() { return std::move(labels_); }
  void SetCallObserver(DrawCallObserver* observer) { observer_ = observer; }
  // Names the part of the picture the following calls draw, for the observer;
  // each call begins a new part, even under the same name.
  void SetCallGroup(const char* group) {
    group_ = group;
    ++part_;
  }
  // Every later line and label in the map's colours; null: as the caller gives them.
  void SetColorMap(const ColorMap* map) { color_map_ = map; }

 private:
  // Pen lines the canvas holds back reach the raster before it is used.
  void FlushPen() const {
    if (pen_canvas_) pen_canvas_->Flush(image_);
  }
  TPoint3D ModeImage(const TPoint3D& P) const;
  void SampleOnSphere(const TPoint3D& P1, const TPoint3D& P2);
  void RasterSegment(const TPoint3D& P1, const TPoint3D& P2, Rgb color);
  void PenLines(const TPoint3D& P1, const TPoint3D& P2, Rgb color);
  Rgb Mapped(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    const Rgb color{red, green, blue};
    return color_map_ ? (*color_map_)(color) : color;
  }
  void Record(const char* operation, Rgb color, int pen_width, const TPoint3D* points, int n);
  template <class PixelLineFn, class SegmentFn>
  void ForEachSegment(const TPointArray& Points, std::uint16_t n, PixelLineFn&& line,
                      SegmentFn&& segment);

  // Lines the pen holds back belong to the image: a const look at it lands them.
  mutable Raster image_;
  int pen_width_ = 1;
  PenCanvas* pen_canvas_ = nullptr;
  DrawCallObserver* observer_ = nullptr;
  const char* group_ = "";
  const ColorMap* color_map_ = nullptr;
  std::vector<PictureLabel> labels_;
  int part_ = 0;
};
