#include "ProgramJets.h"

JetSource JetsOf(const SurfaceModule& module, const SurfaceState& state) {
  if (module.Jets) return module.Jets(state);
  return ProbedJets(module, state);
}

JetSource ProbedJets(const SurfaceModule& module, const SurfaceState& state) {
  return {module.patch_count, [&module, &state](int patch, double u, double v) {
            const ProbeResult r = module.patches[patch].Probe(state, u, v);
            return JetOf(r);
          }};
}
