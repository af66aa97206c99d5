#pragma once

#include <vector>

#include "Graph3d/Point3D.h"

struct SurfaceModule;
struct SurfaceState;

// One patch's curvature at a seam sample, from its own derivatives, the
// signs for its own normal S_u x S_v: the normal curvature of the curve v = t
// that crosses the seam, (S_uu . n) / (S_u . S_u), and the Gaussian and mean
// curvature. None of them where the patch has no normal there.
struct SeamCurvature {
  bool defined = false;
  double across = 0, gaussian = 0, mean = 0;
};

// The common boundary of two joined patches: the first at u = 1, the second
// at u = 0, both at v = t.
struct SeamSample {
  double t = 0;
  double gap = 0;      // |S1(1, t) - S2(0, t)|
  double d1_jump = 0;  // |S1_u(1, t) - S2_u(0, t)|
  double d2_jump = 0;  // |S1_uu(1, t) - S2_uu(0, t)|
  TPoint3D point;                  // S1(1, t)
  TPoint3D first_du, second_du;    // the two patches' S_u there
  SeamCurvature first_curvature, second_curvature;
  // Each jump is zero when it is at most 1e-12 of the larger of the two
  // quantities it compares (positions, first or second derivatives).
  bool gap_zero = false, d1_zero = false, d2_zero = false;
};

struct SeamReport {
  std::vector<SeamSample> samples;  // t = 0, 0.1, ..., 1
  // The highest order whose jumps are all zero: 2, 1, 0, or -1 for a gap.
  int continuity = -1;
};

constexpr int kSeamSamples = 11;

// The seam of the module's two patches of the state as their probes give it.
SeamReport InspectSeam(const SurfaceModule& module, const SurfaceState& state);

// "C2", "C1", "C0", or "none" for a seam with a gap.
const char* ContinuityName(int order);
