#include "SurfaceCover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Graph3d/Vector3D.h"
#include "surfaces/Probe.h"

namespace {

constexpr int kNewtonSteps = 6;
constexpr double kSettled = 1e-6;  // pixels

struct Vertex {
  double x, y, depth, u, v;
};

// Fills the triangle's pixels whose centres it contains where it is nearer
// the viewer than what the depth buffer holds.
void FillTriangle(const Vertex& a, const Vertex& b, const Vertex& c, int patch, int width,
                  int height, std::vector<double>& depth, std::vector<CoverSample>& samples) {
  const double area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!(std::fabs(area) > 0)) return;
  const int x0 = std::max(0, static_cast<int>(std::ceil(std::min({a.x, b.x, c.x}))));
  const int x1 = std::min(width - 1, static_cast<int>(std::floor(std::max({a.x, b.x, c.x}))));
  const int y0 = std::max(0, static_cast<int>(std::ceil(std::min({a.y, b.y, c.y}))));
  const int y1 = std::min(height - 1, static_cast<int>(std::floor(std::max({a.y, b.y, c.y}))));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double wa = ((b.x - x) * (c.y - y) - (c.x - x) * (b.y - y)) / area;
      const double wb = ((c.x - x) * (a.y - y) - (a.x - x) * (c.y - y)) / area;
      const double wc = 1 - wa - wb;
      if (wa < 0 || wb < 0 || wc < 0) continue;
      const double d = wa * a.depth + wb * b.depth + wc * c.depth;
      const std::size_t at = static_cast<std::size_t>(y) * width + x;
      if (d <= depth[at]) continue;
      depth[at] = d;
      samples[at] = {patch, std::clamp(wa * a.u + wb * b.u + wc * c.u, 0.0, 1.0),
                     std::clamp(wa * a.v + wb * b.v + wc * c.v, 0.0, 1.0)};
    }
}

}  // namespace

double ViewMapping::PixelX(const TPoint3D& p) const {
  return scale_x * ProjectPoint(matrix, p).u + offset_x;
}

double ViewMapping::PixelY(const TPoint3D& p) const {
  return offset_y - scale_y * ProjectPoint(matrix, p).v;
}

TPoint3D ViewMapping::Towards() const {
  // The picture plane's right and up directions in model space; right x up
  // points at the viewer.
  const TPoint3D right{matrix.x.u, matrix.y.u, matrix.z.u};
  const TPoint3D up{matrix.x.v, matrix.y.v, matrix.z.v};
  const TPoint3D towards = Cross(right, up);
  return Times(1 / Length(towards), towards);
}

JetGrid GridJets(const JetSource& source, int steps, JetOrder order) {
  JetGrid grid{source.patches, steps, {}};
  grid.jets.reserve(static_cast<std::size_t>(source.patches) * (steps + 1) * (steps + 1));
  for (int patch = 0; patch < source.patches; ++patch)
    for (int i = 0; i <= steps; ++i)
      for (int j = 0; j <= steps; ++j)
        grid.jets.push_back(PartialJet(source, patch, double(i) / steps, double(j) / steps, order));
  return grid;
}

std::vector<CoverSample> CoverPixels(const JetSource& source, const ViewMapping& mapping, int width,
                                     int height, int steps) {
  return CoverPixels(GridJets(source, steps, JetOrder::kPoint), mapping, width, height);
}

std::vector<CoverSample> CoverPixels(const JetGrid& jets, const ViewMapping& mapping, int width,
                                     int height) {
  std::vector<CoverSample> samples(static_cast<std::size_t>(width) * height);
  std::vector<double> depth(samples.size(), -std::numeric_limits<double>::infinity());
  const TPoint3D towards = mapping.Towards();
  const int steps = jets.steps, n = steps + 1;
  std::vector<Vertex> grid(static_cast<std::size_t>(n) * n);
  for (int patch = 0; patch < jets.patches; ++patch) {
    for (int i = 0; i < n; ++i)
      for (int j = 0; j < n; ++j) {
        const double u = double(i) / steps, v = double(j) / steps;
        const TPoint3D& p = jets.At(patch, i, j).point;
        grid[i * n + j] = {mapping.PixelX(p), mapping.PixelY(p), VecDot(p, towards), u, v};
      }
    for (int i = 0; i < steps; ++i)
      for (int j = 0; j < steps; ++j) {
        const Vertex& a = grid[i * n + j];
        const Vertex& b = grid[(i + 1) * n + j];
        const Vertex& c = grid[(i + 1) * n + j + 1];
        const Vertex& d = grid[i * n + j + 1];
        FillTriangle(a, b, c, patch, width, height, depth, samples);
        FillTriangle(a, c, d, patch, width, height, depth, samples);
      }
  }
  return samples;
}

SurfaceJet JetAtPixel(const JetSource& source, const ViewMapping& mapping, const CoverSample& sample,
                      int x, int y) {
  // Newton's steps need the point and its first derivatives alone; the
  // whole jet is evaluated once, where they end.
  auto first_order = [&](double u, double v) {
    return PartialJet(source, sample.patch, u, v, JetOrder::kFirst);
  };
  SurfaceJet jet = first_order(sample.u, sample.v);
  double u = sample.u, v = sample.v;
  for (int step = 0; step < kNewtonSteps; ++step) {
    const double rx = mapping.PixelX(jet.point) - x, ry = mapping.PixelY(jet.point) - y;
    if (std::hypot(rx, ry) <= kSettled) return source.jet(sample.patch, u, v);
    // The pixel position's derivatives in u and v: the mapping is linear.
    const double a = mapping.scale_x * ProjectPoint(mapping.matrix, jet.du).u;
    const double b = mapping.scale_x * ProjectPoint(mapping.matrix, jet.dv).u;
    const double c = -mapping.scale_y * ProjectPoint(mapping.matrix, jet.du).v;
    const double d = -mapping.scale_y * ProjectPoint(mapping.matrix, jet.dv).v;
    const double det = a * d - b * c;
    if (!(std::fabs(det) > 0)) break;
    u = std::clamp(u - (d * rx - b * ry) / det, 0.0, 1.0);
    v = std::clamp(v - (a * ry - c * rx) / det, 0.0, 1.0);
    jet = first_order(u, v);
  }
  const double rx = mapping.PixelX(jet.point) - x, ry = mapping.PixelY(jet.point) - y;
  return std::hypot(rx, ry) <= 1 ? source.jet(sample.patch, u, v)
                                 : source.jet(sample.patch, sample.u, sample.v);
}
