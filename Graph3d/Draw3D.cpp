#include "Draw3D.h"

#include "FloatFault.h"
#include "ProjectionModes.h"

void TDraw3D::SetImageSize(int width, int height, Rgb color) { image_.SetSize(width, height, color); }

void TDraw3D::ClearImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  // Held lines land first and are wiped with the old picture; flushed later, they would show on
  // the new one.
  FlushPen();
  image_.Clear(Rgb{red, green, blue});
  labels_.clear();
}

void TDraw3D::Label(const TPoint3D& P, std::string text, std::uint8_t red, std::uint8_t green,
                    std::uint8_t blue, int dx, int dy) {
  const PixelPos at = PixelOf(P);
  labels_.push_back(PictureLabel{{at.x + dx, at.y + dy}, std::move(text), Mapped(red, green, blue)});
}

// Needs the image size first. With width 500 and X from -2 to 2, ScaleX is 125 and OffsetX 250, so
// -2 maps to column 0 and 2 to 500.
void TDraw3D::SetWindow(double X1, double X2, double Y1, double Y2) {
  const double width = image_.Width();
  const double height = image_.Height();
  ScaleX = CheckedDivide(width, CheckedFinite(X2 - X1));
  ScaleY = CheckedDivide(height, CheckedFinite(Y2 - Y1));
  OffsetX = CheckedFinite(-X1 * ScaleX);
  OffsetY = CheckedFinite(Y2 * ScaleY);
}

void TDraw3D::RasterLine(PixelPos p1, PixelPos p2, std::uint8_t red, std::uint8_t green,
                         std::uint8_t blue) {
  // Keeps drawing order: earlier pen lines must lie under this one.
  FlushPen();
  ::RasterLine(image_, p1, p2, Rgb{red, green, blue});
}

void TDraw3D::SetAxonometry(double A, double B) {
  ProjMode = kParallelMode;
  // Computed into a local, so a FloatFault leaves ViewDir and AxonMatrix as they were.
  const Axonometry axonometry = ComputeAxonometry(A, B);
  ViewDir = axonometry.view_dir;
  AxonMatrix = axonometry.matrix;
}

TPoint3D TDraw3D::CentralProject(const TPoint3D& P) const {
  return ::CentralProject(Eye, ViewDir, P);
}

TPoint3D TDraw3D::SphereProject(const TPoint3D& P) const { return ::SphereProject(Eye, P); }

void TDraw3D::Repaint() { FlushPen(); }
