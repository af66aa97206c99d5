#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "IsoCurves.h"
#include "Probe.h"
#include "SurfaceModule.h"
#include "TensorPatch.h"
#include "TensorProbe.h"

// A 4 x 4 control net as a value: [i][j], rows i blended by u, columns j by v.
struct Net4 {
  TPoint3D at[4][4];
};

// The patch evaluators of a program built of tensor-product patches of 4 x 4
// nets in one basis. A program is its data and its basis; it gives
//   static std::array<Net4, N> Nets(const SurfaceState&);  // its patches' nets
//   static void PatchPoint(TPoint3D& R, const Net4&, double u, double v);  // the reference
//   static auto Mesh(const Net4&);  // the mesh evaluator the draw step uses
//   static constexpr TensorBasis kBasis;  // the basis, for the probe
//   static constexpr const char* kProbeLabels[N];  // its probes' net names ("P", "Q")
template <class Program>
struct TensorProgram {
  template <std::size_t kPatch>
  static void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v) {
    Program::PatchPoint(R, Program::Nets(state)[kPatch], u, v);
  }

  template <std::size_t kPatch>
  static std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state) {
    const auto nets = Program::Nets(state);
    return ::EvaluateMesh(kMeshGrid, Program::Mesh(nets[kPatch]));
  }

  // Terms "P[i][j]" (the patch's net name) with the basis products.
  template <std::size_t kPatch>
  static ProbeResult Probe(const SurfaceState& state, double u, double v) {
    const auto nets = Program::Nets(state);
    const Net4& net = nets[kPatch];
    return TensorProbe(
        net.at, Program::kBasis, Program::kBasis,
        [&net](TPoint3D& R, double pu, double pv) { Program::PatchPoint(R, net, pu, pv); }, u, v,
        [](int i, int j) { return NetLabel(Program::kProbeLabels[kPatch], i, j); });
  }

  template <std::size_t kPatch>
  static constexpr PatchEvaluator Patch() {
    return {SurfacePoint<kPatch>, EvaluateMesh<kPatch>, Probe<kPatch>};
  }
};

// The 4 x 4 table of data into a net.
inline Net4 NetOf(const PointGrid& grid) {
  Net4 net;
  CopyGrid(grid, net.at);
  return net;
}
