#pragma once

#include <cstdint>
#include <vector>

#include "Graph3d/Axonometry.h"
#include "surfaces/SurfaceJet.h"

// Model points to (unrounded) pixel positions: the projection, then the
// world window's scale and offset, as the picture maps its lines.
struct ViewMapping {
  TAxonMatrix matrix{};
  double scale_x = 0, scale_y = 0, offset_x = 0, offset_y = 0;

  double PixelX(const TPoint3D& p) const;
  double PixelY(const TPoint3D& p) const;
  // The unit vector from the picture towards the viewer.
  TPoint3D Towards() const;
};

// Which patch and (u, v) a pixel's centre first meets, looking from the
// viewer; patch -1 where it meets none.
struct CoverSample {
  int patch = -1;
  double u = 0, v = 0;
};

// Parameter steps of the tessellation along u and v of each patch: fine
// enough that its image lies well within a pixel of the surface's at the
// view's sizes, so that Newton's method starts close.
inline constexpr int kCoverSteps = 64;

// Every patch's jets, up to an order, at the nodes u = i / steps, v = j /
// steps of a grid, i and j 0..steps.
struct JetGrid {
  int patches = 0, steps = 0;
  std::vector<SurfaceJet> jets;
  const SurfaceJet& At(int patch, int i, int j) const {
    return jets[(static_cast<std::size_t>(patch) * (steps + 1) + i) * (steps + 1) + j];
  }
};
JetGrid GridJets(const JetSource& source, int steps, JetOrder order);

// Each pixel's sample, read off the tessellation of every patch by the
// grid's points drawn with a depth buffer, rows top to bottom. Only a first
// guess: see JetAtPixel.
std::vector<CoverSample> CoverPixels(const JetGrid& grid, const ViewMapping& mapping, int width,
                                     int height);
// The same on a grid of the steps of the source's points.
std::vector<CoverSample> CoverPixels(const JetSource& source, const ViewMapping& mapping, int width,
                                     int height, int steps = kCoverSteps);

// The jet of the surface point whose image is the pixel's centre (x, y),
// found from the sample by Newton's method on the patch itself, so that
// nothing shown depends on the tessellation; where that does not settle
// within a pixel (at a fold of the view), the jet at the sample itself.
SurfaceJet JetAtPixel(const JetSource& source, const ViewMapping& mapping, const CoverSample& sample,
                      int x, int y);
