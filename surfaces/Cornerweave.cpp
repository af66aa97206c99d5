#include "Cornerweave.h"

#include "BasisDerivatives.h"
#include "CoonsSpans.h"
#include "NetPoints.h"
#include "TensorProbe.h"

namespace cornerweave {
namespace {

// x runs with the row; column 2 lies at y = 100 in the outer rows, 50 inside.
constexpr CoonsNet kNet = {
    {{-150, -150, -100}, {-150, -50, -400}, {-150, 100, -200}, {-150, 150, -1000}},
    {{-50, -150, 40}, {-50, -50, 120}, {-50, 50, 140}, {-50, 150, -30}},
    {{50, -150, 20}, {50, -50, 90}, {50, 50, 100}, {50, 150, -50}},
    {{150, -150, -40}, {150, -50, 40}, {150, 100, -40}, {150, 150, -110}},
};
constexpr Rgb kSurfaceColor{200, 0, 0};

CoonsNet ControlPoints{};  // zero until the first Start

}  // namespace

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void ReadParameters(const SurfaceData& data) { CopyGrid(data[0], ControlPoints); }

void SurfacePoint(TPoint3D& R, double u, double v) { CoonsSurfacePoint(R, ControlPoints, u, v); }

std::vector<TPoint3D> EvaluateMesh() { return EvaluateCoonsMesh(ControlPoints); }

ProbeResult Probe(double u, double v) {
  return TensorProbe(ControlPoints, kCoonsCubicBasis, SurfacePoint, u, v,
                     [](int i, int j) { return NetLabel("P", i, j); });
}

std::vector<LabelledPoint> NetPoints() {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, ControlPoints, "");
  return points;
}

void DrawSpans(TDraw3D& view, const OverlayContext&) {
  const CoonsNet* const nets[] = {&ControlPoints};
  DrawSpanNets(view, nets, 1);
}

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  DrawCoonsSurface(view, Alfa, Beta, ControlPoints, kSurfaceColor);
  view.Repaint();
}

}  // namespace cornerweave
