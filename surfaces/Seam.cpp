#include "Seam.h"

#include <algorithm>

#include "Graph3d/Vector3D.h"
#include "Curvature.h"
#include "SurfaceModule.h"

namespace {

constexpr double kRelativeZero = 1e-12;

// |a - b|, and whether it is zero relative to the larger of |a| and |b|.
double Jump(const TPoint3D& a, const TPoint3D& b, bool& zero) {
  const double jump = Length(Minus(a, b));
  // With two zero vectors the tolerance is 0 too, so the comparison must admit equality.
  zero = jump <= kRelativeZero * std::max(Length(a), Length(b));
  return jump;
}

SeamCurvature CurvatureAcross(const ProbeResult& probe) {
  const CurvatureAt c = CurvatureOf(JetOf(probe));
  if (!c.defined) return {};
  return {true, VecDot(probe.duu, c.normal) / VecDot(probe.du, probe.du), c.gaussian, c.mean};
}

}  // namespace

SeamReport InspectSeam(const SurfaceModule& module, const SurfaceState& state) {
  SeamReport report;
  bool all_gap = true, all_d1 = true, all_d2 = true;
  for (int k = 0; k < kSeamSamples; ++k) {
    SeamSample s;
    s.t = k / 10.0;
    const ProbeResult first = module.patches[0].Probe(state, 1, s.t);
    const ProbeResult second = module.patches[1].Probe(state, 0, s.t);
    s.point = first.point;
    s.first_du = first.du;
    s.second_du = second.du;
    s.first_curvature = CurvatureAcross(first);
    s.second_curvature = CurvatureAcross(second);
    s.gap = Jump(first.point, second.point, s.gap_zero);
    s.d1_jump = Jump(first.du, second.du, s.d1_zero);
    s.d2_jump = Jump(first.duu, second.duu, s.d2_zero);
    all_gap = all_gap && s.gap_zero;
    all_d1 = all_d1 && s.d1_zero;
    all_d2 = all_d2 && s.d2_zero;
    report.samples.push_back(s);
  }
  report.continuity = !all_gap ? -1 : !all_d1 ? 0 : !all_d2 ? 1 : 2;
  return report;
}

const char* ContinuityName(int order) {
  switch (order) {
    case 0: return "C0";
    case 1: return "C1";
    case 2: return "C2";
    default: return "none";
  }
}
