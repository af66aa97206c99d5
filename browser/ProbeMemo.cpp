#include "ProbeMemo.h"

#include <cstring>
#include <optional>

namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Probed {
  const ProgramRecord* program;
  SurfaceState state;
  ProbeSpot spot;
  Outcome<ProbeResult> probe;
};

}  // namespace

bool SameState(const SurfaceState& a, const SurfaceState& b) {
  if (a.weights != b.weights || a.join_broken != b.join_broken || a.data.size() != b.data.size()) return false;
  for (std::size_t k = 0; k < a.data.size(); ++k) {
    const PointGrid &p = a.data[k], &q = b.data[k];
    if (p.rows != q.rows || p.columns != q.columns || p.points.size() != q.points.size() ||
        std::memcmp(p.points.data(), q.points.data(), p.points.size() * sizeof(TPoint3D)) != 0)
      return false;
  }
  return true;
}

const Outcome<ProbeResult>& RememberedProbe(const ProgramRecord& program, const SurfaceState& state,
                                            const ProbeSpot& spot) {
  static std::optional<Probed> last;
  if (!last || last->program != &program || last->spot.patch != spot.patch || !SameBits(last->spot.u, spot.u) ||
      !SameBits(last->spot.v, spot.v) || !SameState(last->state, state))
    last = Probed{&program, state, spot, ProbeAt(program, state, spot)};
  return last->probe;
}
