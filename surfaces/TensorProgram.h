#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "IsoCurves.h"
#include "NetAndMesh.h"
#include "NetPoints.h"
#include "Probe.h"
#include "SurfaceData.h"
#include "SurfaceModule.h"
#include "TensorBasis.h"
#include "TensorPatch.h"
#include "PlainTensorJets.h"
#include "TensorProbe.h"

// A control net of any R x C as a value: [i * columns + j], rows i blended
// by u, columns j by v.
struct TensorNet {
  std::size_t rows = 0, columns = 0;
  std::vector<TPoint3D> points;

  NetView View() const { return {points.data(), rows, columns}; }
  const TPoint3D& At(std::size_t i, std::size_t j) const { return points[i * columns + j]; }
  TPoint3D& At(std::size_t i, std::size_t j) { return points[i * columns + j]; }
};

// A table of data, or a fixed array, into a net.
inline TensorNet NetOf(const PointGrid& grid) {
  return {std::size_t(grid.rows), std::size_t(grid.columns), grid.points};
}
template <std::size_t R, std::size_t C>
TensorNet NetOf(const TPoint3D (&at)[R][C]) {
  return {R, C, std::vector<TPoint3D>(&at[0][0], &at[0][0] + R * C)};
}

// A net of R x C into a fixed array of its size.
template <std::size_t R, std::size_t C>
void CopyNet(const TensorNet& net, TPoint3D (&out)[R][C]) {
  for (std::size_t i = 0; i < R; ++i)
    for (std::size_t j = 0; j < C; ++j) out[i][j] = net.At(i, j);
}

// The bases of a program whose functions do not depend on its data: the
// basis along u (the rows) and along v (the columns), each with its values
// and its derivative forms, and the tensor-product point and mesh they make.
// A program of other arithmetic gives these itself (see anynet).
template <const TensorBasis& kBasisU, const TensorBasis& kBasisV>
struct TensorBases {
  static constexpr DerivativeFormFn kFormsU = kBasisU.forms;
  static constexpr DerivativeFormFn kFormsV = kBasisV.forms;
  static constexpr PlainDerivativeFormFn kPlainFormsU = kBasisU.plain_forms;
  static constexpr PlainDerivativeFormFn kPlainFormsV = kBasisV.plain_forms;
  static StaticBasisValues<kBasisU.value> ValuesU(const TensorNet&) { return {}; }
  static StaticBasisValues<kBasisV.value> ValuesV(const TensorNet&) { return {}; }
  // The reference: term by term, see TensorPatchPoint.
  static void PatchPoint(TPoint3D& R, const TensorNet& net, double u, double v) {
    TensorPatchPoint(R, net.View(), ValuesU(net), ValuesV(net), u, v);
  }
  // Hands use the mesh evaluator the draw step uses (see DrawIsoCurves).
  template <class Use>
  static auto WithMesh(const TensorNet& net, Use&& use) {
    return use(MakeTensorPatchMesh(net.View(), ValuesU(net), ValuesV(net)));
  }
};

// The patches of a program built of tensor-product patches. A program is its
// data, its bases and how it shows them; its Program gives
//   static std::array<TensorNet, N> Nets(const SurfaceState&);  // its patches' nets
//   the bases: ValuesU, ValuesV, kFormsU, kFormsV, kPlainFormsU, kPlainFormsV,
//     PatchPoint, WithMesh
//     (TensorBases gives them for bases of fixed count);
//   static std::string Label(std::size_t patch, int i, int j);  // a probe term's name
//   static constexpr NetLines kNetLines;  // the net lines its picture draws
template <class Program>
struct TensorProgram {
  template <std::size_t kPatch>
  static void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v) {
    Program::PatchPoint(R, Program::Nets(state)[kPatch], u, v);
  }

  template <std::size_t kPatch>
  static std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state) {
    const auto nets = Program::Nets(state);
    return Program::WithMesh(nets[kPatch],
                             [](auto&& mesh) { return ::EvaluateMesh(kMeshGrid, mesh); });
  }

  // A term for every net entry, with the product of the two bases' values.
  template <std::size_t kPatch>
  static ProbeResult Probe(const SurfaceState& state, double u, double v) {
    const auto nets = Program::Nets(state);
    const TensorNet& net = nets[kPatch];
    return TensorProbe(
        net.View(), Program::ValuesU(net), Program::kFormsU, Program::ValuesV(net),
        Program::kFormsV,
        [&net](TPoint3D& R, double pu, double pv) { Program::PatchPoint(R, net, pu, pv); }, u, v,
        [](int i, int j) { return Program::Label(kPatch, i, j); });
  }

  // Every patch's jets in plain double, each net's differences worked out
  // once.
  static JetSource Jets(const SurfaceState& state) {
    const auto nets = Program::Nets(state);
    auto jets = std::make_shared<std::vector<PlainTensorJets>>();
    for (const TensorNet& net : nets)
      jets->emplace_back(net.View(), Program::kPlainFormsU, Program::kPlainFormsV);
    return {int(nets.size()),
            [jets](int patch, double u, double v) { return (*jets)[std::size_t(patch)].At(u, v); },
            [jets](int patch, double u, double v, JetOrder order) {
              return (*jets)[std::size_t(patch)].At(u, v, order);
            }};
  }

  template <std::size_t kPatch>
  static constexpr PatchEvaluator Patch() {
    return {SurfacePoint<kPatch>, EvaluateMesh<kPatch>, Probe<kPatch>};
  }

  // Every patch's net, its points labelled prefix + row + column (see
  // AppendLabelledNet), a prefix for each patch.
  template <const char* const* kPrefixes>
  static std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
    std::vector<LabelledPoint> points;
    const auto nets = Program::Nets(state);
    for (std::size_t k = 0; k < nets.size(); ++k)
      AppendLabelledNet(points, nets[k].View(), kPrefixes[k]);
    return points;
  }

  // The Bezier-style draw step of one net: the picture's opening, the net
  // lines the program draws, the mesh. It does not repaint.
  static void DrawNetAndMesh(TDraw3D& view, double Alfa, double Beta, const TensorNet& net,
                             const NetAndMeshColors& colors) {
    Program::WithMesh(net, [&](auto&& mesh) {
      ::DrawNetAndMesh(view, Alfa, Beta, net.View(), Program::kNetLines, colors, mesh);
    });
  }

  // The mesh's curves in the colour.
  static void DrawMeshCurves(TDraw3D& view, const TensorNet& net, Rgb color) {
    Program::WithMesh(net, [&](auto&& mesh) {
      DrawIsoCurves(view, kMeshGrid, view.PolyPoints, color, mesh);
    });
  }

  // The Coons-style draw step: the picture's opening and the mesh alone.
  static void DrawMesh(TDraw3D& view, double Alfa, double Beta, const TensorNet& net, Rgb color) {
    OpenPicture(view, Alfa, Beta);
    DrawMeshCurves(view, net, color);
  }
};

// The probe's names of a net's entries, "P[i][j]" in the patch's net name.
template <const char* const* kNames>
struct NetLabels {
  static std::string Label(std::size_t patch, int i, int j) { return NetLabel(kNames[patch], i, j); }
};
