#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "PointConstruction.h"

struct ProbeResult;
struct SurfaceModule;
struct SurfaceState;

// Where the probe stands: a patch (0 or 1) and its parameters.
struct ProbeSpot {
  int patch = 0;
  double u = 0, v = 0;
};

// The probe's u and v stand on these steps of [0, 1], as its sliders step on
// every face; a scene's spot and a sweep's are taken to the nearest.
inline constexpr int kProbeSpotSteps = 1000;
// The step nearest t, t held to [0, 1].
inline int ProbeStepOf(double t) { return int(std::lround(std::clamp(t, 0.0, 1.0) * kProbeSpotSteps)); }
// The spot with its u and v on the nearest steps.
inline ProbeSpot OnProbeSteps(ProbeSpot spot) {
  for (double* t : {&spot.u, &spot.v}) *t = double(ProbeStepOf(*t)) / kProbeSpotSteps;
  return spot;
}

// What an overlay's draw step reads.
struct OverlayContext {
  const SurfaceModule& module;
  const SurfaceState& state;
  double alfa = 0, beta = 0;
  std::optional<ProbeSpot> probe;  // the probe overlay draws nothing without it
  std::optional<ConstructionShown> construct;  // nor the construction's without this
  // The probe at `probe`, where the caller has it already (the page's step
  // works it out for its texts too); null: the probe overlay works it out.
  const ProbeResult* probe_result = nullptr;
};

// A construction overlay: an extra draw step, off until asked for, that names
// its calls by its own call group. It sets its own pen width; the caller
// restores the picture's.
struct ConstructionOverlay {
  const char* name;
  bool under_picture;  // drawn before the program's picture rather than after
  void (*Draw)(TDraw3D& view, const OverlayContext& context);
};

// A control point or corner, named for a label in the picture.
struct LabelledPoint {
  std::string label;
  TPoint3D point;
};
