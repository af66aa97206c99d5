#include "Inspect.h"

#include <limits>

#include "Caught.h"
#include "surfaces/MeshPick.h"

namespace {

template <class T, class Ask>
Outcome<T> Answer(Ask&& ask) {
  Outcome<T> outcome;
  // If ask() throws, the assignment never happens, so value stays empty whenever fault is set.
  outcome.fault = Caught([&] { outcome.value = ask(); });
  return outcome;
}

}  // namespace

Outcome<ProbeResult> ProbeAt(const ProgramRecord& program, const SurfaceState& state,
                             const ProbeSpot& spot) {
  // The patch number is used as an index unchecked, so it must be below the program's patch count.
  return Answer<ProbeResult>(
      [&] { return program.module.patches[spot.patch].Probe(state, spot.u, spot.v); });
}

Outcome<PointConstruction> ConstructionAt(const ProgramRecord& program, const SurfaceState& state,
                                          const ConstructSpot& spot) {
  const SurfaceModule& module = program.module;
  Outcome<PointConstruction> outcome;
  outcome.value = module.ConstructPoint(state, spot.patch, spot.u, spot.v, spot.order);
  outcome.fault = Caught([&] {
    CompareWithProbe(*outcome.value, module.patches[std::size_t(spot.patch)].Probe(state, spot.u, spot.v).point);
  });
  if (outcome.fault) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CompareWithProbe(*outcome.value, {nan, nan, nan});
  }
  return outcome;
}

Outcome<SeamReport> SeamOf(const ProgramRecord& program, const SurfaceState& state) {
  return Answer<SeamReport>([&] { return InspectSeam(program.module, state); });
}

Outcome<std::optional<ProbeSpot>> PickAt(const ProgramRecord& program, const SurfaceState& state,
                                         const PictureView& view, PixelPos pixel, int radius) {
  // There are two levels of optional here: a value holding an empty spot means the search found
  // nothing in reach, while no value at all means a fault.
  return Answer<std::optional<ProbeSpot>>([&] {
    return NearestMeshPoint(PictureMapping(view), program.module, state, pixel, radius);
  });
}
