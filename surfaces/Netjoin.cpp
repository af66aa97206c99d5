#include "Netjoin.h"

#include "NetAndMesh.h"
#include "NetPoints.h"
#include "TensorPatch.h"
#include "TensorProbe.h"

namespace netjoin {
namespace {

constexpr BezierNet kFirstNet = {
    {{-150, -200, -20}, {-50, -200, 150}, {40, -200, 150}, {150, -200, -80}},
    {{-150, -130, 10}, {-50, -130, 120}, {40, -130, 120}, {150, -130, 30}},
    {{-150, -50, 15}, {-50, -50, 70}, {40, -50, 70}, {150, -50, 35}},
    {{-150, 0, -50}, {-50, 0, 25}, {40, 0, 25}, {150, 0, -50}},
};
// The second net's own rows 2 and 3.
constexpr TPoint3D kSecondNetFreeRows[2][4] = {
    {{-150, 150, -80}, {-50, 150, -100}, {40, 150, -100}, {150, 150, -110}},
    {{-150, 220, 50}, {-50, 220, -60}, {40, 220, -60}, {150, 220, 70}},
};
constexpr Rgb kFirstNetColor{200, 0, 0}, kFirstSurfaceColor{0, 200, 0};
constexpr Rgb kSecondNetColor{0, 0, 200}, kSecondSurfaceColor{200, 0, 200};

BezierNet First{}, Second{};  // zero until the first Start
bool JoinBroken = false;

// 2 * a - b in extended precision.
double Reflect(double a, double b) { return static_cast<double>(2.0L * a - b); }

// Row 1 mirrors the first net's row 2 in its row 3, which both nets share:
// equal first derivatives in u across the common boundary.
void SetReflectedRow() {
  for (int k = 0; k < 4; ++k) {
    const TPoint3D& last = First[3][k];
    const TPoint3D& before = First[2][k];
    Second[1][k] = TPoint3D{Reflect(last.x, before.x), Reflect(last.y, before.y),
                            Reflect(last.z, before.z)};
    if (JoinBroken) Second[1][k] = Plus(Second[1][k], kJoinBreak);
  }
}

}  // namespace

const BezierNet& FirstNet() { return First; }
const BezierNet& SecondNet() { return Second; }

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("first_net", kFirstNet),
                                    MakeGrid("second_net_rows", kSecondNetFreeRows)};
  return kData;
}

void ReadParameters(const SurfaceData& data) {
  CopyGrid(data[0], First);
  TPoint3D free_rows[2][4];
  CopyGrid(data[1], free_rows);
  for (int k = 0; k < 4; ++k) Second[0][k] = First[3][k];
  SetReflectedRow();
  for (int i = 2; i < 4; ++i)
    for (int j = 0; j < 4; ++j) Second[i][j] = free_rows[i - 2][j];
}

void SurfacePoint(const BezierNet& N, TPoint3D& R, double u, double v) {
  BezierSurfacePoint(R, N, u, v);
}

std::vector<TPoint3D> EvaluateMesh(const BezierNet& N) {
  return ::EvaluateMesh(kMeshGrid, MakeTensorPatchMesh(N, BezierBasisFn{}));
}

void FirstPatchPoint(TPoint3D& R, double u, double v) { SurfacePoint(First, R, u, v); }
void SecondPatchPoint(TPoint3D& R, double u, double v) { SurfacePoint(Second, R, u, v); }
std::vector<TPoint3D> EvaluateFirstMesh() { return EvaluateMesh(First); }
std::vector<TPoint3D> EvaluateSecondMesh() { return EvaluateMesh(Second); }

void DrawSurface(TDraw3D& view, double Alfa, double Beta, const BezierNet& N, Rgb net_color,
                 Rgb surface_color) {
  DrawNetAndMesh(view, Alfa, Beta, N, {net_color, net_color, surface_color},
                 MakeTensorPatchMesh(N, BezierBasisFn{}));
}

ProbeResult FirstPatchProbe(double u, double v) {
  return TensorProbe(First, kCubicBezierBasis, FirstPatchPoint, u, v,
                     [](int i, int j) { return NetLabel("P", i, j); });
}

ProbeResult SecondPatchProbe(double u, double v) {
  return TensorProbe(Second, kCubicBezierBasis, SecondPatchPoint, u, v,
                     [](int i, int j) { return NetLabel("Q", i, j); });
}

std::vector<LabelledPoint> NetPoints() {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, First, "P");
  AppendLabelledNet(points, Second, "Q");
  return points;
}

void BreakJoin(bool broken) {
  JoinBroken = broken;
  SetReflectedRow();
}

void DrawBothPatches(TDraw3D& view, double Alfa, double Beta) {
  DrawSurface(view, Alfa, Beta, First, kFirstNetColor, kFirstSurfaceColor);
  DrawSurface(view, Alfa, Beta, Second, kSecondNetColor, kSecondSurfaceColor);
  view.Repaint();
}

}  // namespace netjoin
