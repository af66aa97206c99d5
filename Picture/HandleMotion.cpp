#include "HandleMotion.h"

#include <algorithm>
#include <cmath>

#include "surfaces/Probe.h"

namespace {

constexpr int kMarkHalfPixels = 6;
constexpr int kMarkPenWidth = 2;
constexpr Rgb kMarkColor{0, 0, 0};
constexpr int kMaxDecimals = 15;

double Dot(const TPoint3D& a, const TPoint3D& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool Finite(const TPoint3D& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

}  // namespace

PixelSteps PixelStepsOf(const TAxonMatrix& m, double scale_x, double scale_y) {
  // The rows of the projection: a model move d shifts the picture point by
  // (r1 . d, r2 . d); n = r1 x r2 is the direction it does not see. The move
  // with r1 . d = du, r2 . d = dv and n . d = 0 is
  // (du (r2 x n) + dv (n x r1)) / |n|^2.
  const TPoint3D r1{m.x.u, m.y.u, m.z.u}, r2{m.x.v, m.y.v, m.z.v};
  const TPoint3D n = Cross(r1, r2);
  const double n2 = Dot(n, n);
  // A pixel column is 1 / scale_x picture units right; a row 1 / scale_y down.
  return {Times(1 / (n2 * scale_x), Cross(r2, n)), Times(-1 / (n2 * scale_y), Cross(n, r1))};
}

std::optional<TPoint3D> MovedInPicturePlane(const PictureView& view, const TPoint3D& from,
                                            double dx, double dy) {
  const PixelSteps steps = PixelStepsOf(view.axon_matrix, view.scale_x, view.scale_y);
  const TPoint3D moved = Plus(from, Plus(Times(dx, steps.right), Times(dy, steps.down)));
  if (!Finite(moved)) return std::nullopt;
  return moved;
}

std::optional<TPoint3D> MovedAlongZ(const PictureView& view, const TPoint3D& from, double dx,
                                    double dy) {
  // The z axis's unit in pixels, and the motion's part along it.
  const double zx = view.scale_x * view.axon_matrix.z.u, zy = -view.scale_y * view.axon_matrix.z.v;
  const double dz = (dx * zx + dy * zy) / (zx * zx + zy * zy);
  const TPoint3D moved{from.x, from.y, from.z + dz};
  if (!Finite(moved)) return std::nullopt;
  return moved;
}

std::optional<std::size_t> NearestHandle(const PictureView& view,
                                         const std::vector<DataHandle>& handles, PixelPos pixel,
                                         int radius) {
  std::optional<std::size_t> nearest;
  double best = double(radius) * radius;
  for (std::size_t k = 0; k < handles.size(); ++k) {
    // Where the mapping puts the point, unrounded: far beyond the image is
    // simply not near (a NaN never compares near either).
    const PicturePoint at = ProjectPoint(view.axon_matrix, handles[k].position);
    const double dx = view.scale_x * at.u + view.offset_x - pixel.x;
    const double dy = view.offset_y - view.scale_y * at.v - pixel.y;
    const double distance = dx * dx + dy * dy;
    if (distance <= best && (!nearest || distance < best)) {
      best = distance;
      nearest = k;
    }
  }
  return nearest;
}

int PixelDecimals(const PictureView& view) {
  const double pixel = 1 / std::max(std::fabs(view.scale_x), std::fabs(view.scale_y));
  if (!std::isfinite(pixel) || pixel <= 0) return kMaxDecimals;
  return std::clamp(int(std::ceil(-std::log10(pixel))), 0, kMaxDecimals);
}

void DrawHandleMark(TDraw3D& view, const TPoint3D& at) {
  view.SetCallGroup("picked");
  view.SetPenWidth(kMarkPenWidth);
  const PixelSteps steps = PixelStepsOf(view.AxonMatrix, view.ScaleX, view.ScaleY);
  const TPoint3D right = Times(kMarkHalfPixels, steps.right);
  const TPoint3D down = Times(kMarkHalfPixels, steps.down);
  const TPoint3D up = Times(-1, down), left = Times(-1, right);
  const TPoint3D corners[5] = {Plus(at, Plus(left, up)), Plus(at, Plus(right, up)),
                               Plus(at, Plus(right, down)), Plus(at, Plus(left, down)),
                               Plus(at, Plus(left, up))};
  for (int k = 0; k < 4; ++k)
    view.PenSegment(corners[k], corners[k + 1], kMarkColor.red, kMarkColor.green, kMarkColor.blue);
}
