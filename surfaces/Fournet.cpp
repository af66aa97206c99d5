#include "Fournet.h"

#include "BezierCubic.h"
#include "NetAndMesh.h"
#include "NetPoints.h"
#include "TensorPatch.h"
#include "TensorProbe.h"

namespace fournet {
namespace {

// x runs with the column (the third at 40, not 50), y with the row.
constexpr BezierNet kNet = {
    {{-150, -150, 150}, {-50, -150, 300}, {40, -150, 300}, {150, -150, 10}},
    {{-150, -30, 120}, {-50, -30, 150}, {40, -30, 150}, {150, -30, 165}},
    {{-150, 50, 30}, {-50, 50, 100}, {40, 50, 100}, {150, 50, 70}},
    {{-150, 150, -100}, {-50, 150, 50}, {40, 150, 50}, {150, 150, -100}},
};

BezierNet ControlPoints{};  // zero until the first Start

auto Mesh() { return MakeTensorPatchMesh(ControlPoints, BezierBasisFn{}); }

}  // namespace

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

std::vector<TPoint3D> EvaluateMesh() { return ::EvaluateMesh(kMeshGrid, Mesh()); }

void ReadParameters(const SurfaceData& data) { CopyGrid(data[0], ControlPoints); }

void SurfacePoint(TPoint3D& R, double u, double v) { BezierSurfacePoint(R, ControlPoints, u, v); }

ProbeResult Probe(double u, double v) {
  return TensorProbe(ControlPoints, kCubicBezierBasis, SurfacePoint, u, v,
                     [](int i, int j) { return NetLabel("P", i, j); });
}

std::vector<LabelledPoint> NetPoints() {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, ControlPoints, "");
  return points;
}

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  DrawNetAndMesh(view, Alfa, Beta, ControlPoints, kNetAndMeshColors, Mesh());
  view.Repaint();
}

}  // namespace fournet
