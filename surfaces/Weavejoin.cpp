#include "Weavejoin.h"

#include <algorithm>

#include "BasisDerivatives.h"
#include "CoonsSpans.h"
#include "NetPoints.h"
#include "TensorProbe.h"

namespace weavejoin {
namespace {

// Rows 1 to 3 are cornerweave's; row 0 lies at x = -300.
constexpr CoonsNet kFirstPatch = {
    {{-300, -150, -90}, {-300, -50, -40}, {-300, 100, -20}, {-300, 150, -100}},
    {{-50, -150, 40}, {-50, -50, 120}, {-50, 50, 140}, {-50, 150, -30}},
    {{50, -150, 20}, {50, -50, 90}, {50, 50, 100}, {50, 150, -50}},
    {{150, -150, -40}, {150, -50, 40}, {150, 100, -40}, {150, 150, -110}},
};
constexpr TPoint3D kJoinRow[1][4] = {
    {{150, 250, 160}, {150, 350, 110}, {150, 450, 110}, {150, 550, 160}}};
constexpr Rgb kFirstColor{0, 0, 200}, kSecondColor{200, 0, 0};

CoonsNet ControlPoints{};  // zero until the first Start
TPoint3D JoinRow[1][4]{};
// Both patches' nets as the last ReadParameters made them, for the patches'
// evaluators: the draw step turns ControlPoints itself into the second.
CoonsNet FirstPatch{}, SecondPatch{};
bool JoinBroken = false;

void BreakRow(CoonsNet& net) {
  if (!JoinBroken) return;
  for (int j = 0; j < 4; ++j) net[0][j] = Plus(net[0][j], kJoinBreak);
}

// Shifts the rows up by one and appends the join row: the second patch.
void ShiftRows(CoonsNet& net) {
  for (int i = 0; i < 3; ++i)  // ascending: every source row is read before it is overwritten
    for (int j = 0; j < 4; ++j) net[i][j] = net[i + 1][j];
  for (int j = 0; j < 4; ++j) net[3][j] = JoinRow[0][j];
}

void CopyNet(const CoonsNet& from, CoonsNet& to) { std::copy(&from[0][0], &from[0][0] + 16, &to[0][0]); }

}  // namespace

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("first_net", kFirstPatch),
                                    MakeGrid("join_row", kJoinRow)};
  return kData;
}

void ReadParameters(const SurfaceData& data) {
  CopyGrid(data[0], FirstPatch);
  CopyGrid(data[1], JoinRow);
  CopyNet(FirstPatch, SecondPatch);
  ShiftRows(SecondPatch);
  BreakRow(SecondPatch);
  CopyNet(FirstPatch, ControlPoints);
}

void FirstPatchPoint(TPoint3D& R, double u, double v) { CoonsSurfacePoint(R, FirstPatch, u, v); }

void SecondPatchPoint(TPoint3D& R, double u, double v) { CoonsSurfacePoint(R, SecondPatch, u, v); }

std::vector<TPoint3D> EvaluateFirstMesh() { return EvaluateCoonsMesh(FirstPatch); }

std::vector<TPoint3D> EvaluateSecondMesh() { return EvaluateCoonsMesh(SecondPatch); }

ProbeResult FirstPatchProbe(double u, double v) {
  return TensorProbe(FirstPatch, kCoonsCubicBasis, FirstPatchPoint, u, v,
                     [](int i, int j) { return NetLabel("P", i, j); });
}

ProbeResult SecondPatchProbe(double u, double v) {
  return TensorProbe(SecondPatch, kCoonsCubicBasis, SecondPatchPoint, u, v,
                     [](int i, int j) { return NetLabel("Q", i, j); });
}

std::vector<LabelledPoint> NetPoints() {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, FirstPatch, "P");
  AppendLabelledNet(points, JoinRow, "J");
  return points;
}

void BreakJoin(bool broken) {
  if (broken == JoinBroken) return;
  JoinBroken = broken;
  CopyNet(FirstPatch, SecondPatch);
  ShiftRows(SecondPatch);
  BreakRow(SecondPatch);
}

void DrawSpans(TDraw3D& view, const OverlayContext&) {
  const CoonsNet* const nets[] = {&FirstPatch, &SecondPatch};
  DrawSpanNets(view, nets, 2);
}

void DrawBothPatches(TDraw3D& view, double Alfa, double Beta) {
  DrawCoonsSurface(view, Alfa, Beta, ControlPoints, kFirstColor);
  ShiftRows(ControlPoints);
  BreakRow(ControlPoints);
  DrawCoonsSurface(view, Alfa, Beta, ControlPoints, kSecondColor);
  view.Repaint();
}

}  // namespace weavejoin
