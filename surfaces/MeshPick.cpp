/*
 * Finds the mesh point nearest to a pixel by projecting every grid point of every patch and
 * comparing squared pixel distances.
 */
#include "MeshPick.h"

#include <algorithm>
#include <cstdint>
#include <vector>


std::optional<ProbeSpot> NearestMeshPoint(const TDraw3D& view, const SurfaceModule& module,
                                          const SurfaceState& state, PixelPos pixel, int radius) {
  const std::vector<double> t = GridValues(module.mesh_grid, kPointArraySize);
  const std::int64_t limit = std::int64_t(radius) * radius;
  std::optional<ProbeSpot> nearest;
  // Starting one above the limit lets the strict comparison accept a point exactly on the radius:
  // with radius 5, an offset of (3, 4) gives 25 < 26 and counts, while (1, 5) gives 26 and does
  // not.
  std::int64_t best = limit + 1;
  for (int patch = 0; patch < module.patch_count; ++patch) {
    const std::vector<TPoint3D> mesh = module.patches[patch].EvaluateMesh(state);
    for (std::size_t i = 0; i < t.size(); ++i)
      for (std::size_t j = 0; j < t.size(); ++j) {
        const PixelPos p = view.PixelOf(mesh[i * t.size() + j]);
        const std::int64_t dx = p.x - pixel.x, dy = p.y - pixel.y;
        const std::int64_t distance = dx * dx + dy * dy;
        if (distance < best) {
          best = distance;
          // The drawn mesh's last value lies just above 1: the probe takes 1.
          nearest = ProbeSpot{patch, std::min(t[i], 1.0), std::min(t[j], 1.0)};
        }
      }
  }
  return nearest;
}
