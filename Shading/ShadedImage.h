#pragma once

#include <cstdint>
#include <vector>

#include "Graph3d/Raster.h"
#include "Shading.h"
#include "SurfaceCover.h"
#include "surfaces/Palette.h"

// The surface shaded pixel by pixel: each pixel's point found on the patch
// (SurfaceCover) and its normal and curvatures evaluated there from the
// patch's own derivatives.
struct ShadedImage {
  Raster image;  // white where no patch is seen
  // 1 where a patch is seen, 2 where it is seen without a normal, 0 elsewhere;
  // rows top to bottom.
  std::vector<std::uint8_t> covered;
  // Each pixel of image and covered stands for a factor x factor block of
  // the picture (its top left block at the picture's top left): more than
  // 1 only while moving.
  int factor = 1;
  // Curvature maps: the value either end of the scale stands for (the scale
  // runs from -limit to +limit); values beyond take the end's colour. Zero
  // where the surface is flat or no pixel has a curvature.
  double limit = 0;
  // Some seen pixel had no normal (du x dv vanishes there).
  bool no_normal = false;
};

// The mode must not be kNone. While moving (shading.coarse), the picture at a
// kCoarseFactor-th of its resolution, on the kCoarseCoverSteps
// tessellation, each pixel's normal and curvatures between those of the
// tessellation's nodes. May throw FloatFault where the patches would.
ShadedImage ShadeSurface(const JetSource& source, const ViewMapping& mapping, int width,
                         int height, const Shading& shading, Palette palette);
