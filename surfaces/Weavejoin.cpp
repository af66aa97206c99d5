#include "Weavejoin.h"

namespace weavejoin {
namespace {

// Rows 1 to 3 are cornerweave's; row 0 lies at x = -300.
constexpr CoonsNet kFirstPatch = {
    {{-300, -150, -90}, {-300, -50, -40}, {-300, 100, -20}, {-300, 150, -100}},
    {{-50, -150, 40}, {-50, -50, 120}, {-50, 50, 140}, {-50, 150, -30}},
    {{50, -150, 20}, {50, -50, 90}, {50, 50, 100}, {50, 150, -50}},
    {{150, -150, -40}, {150, -50, 40}, {150, 100, -40}, {150, 150, -110}},
};
constexpr TPoint3D JoinRow[4] = {{150, 250, 160}, {150, 350, 110}, {150, 450, 110}, {150, 550, 160}};
constexpr Rgb kFirstColor{0, 0, 200}, kSecondColor{200, 0, 0};

CoonsNet ControlPoints{};  // zero until the first Start

}  // namespace

void ReadParameters() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) ControlPoints[i][j] = kFirstPatch[i][j];
}

void SurfacePoint(TPoint3D& R, double u, double v) { CoonsSurfacePoint(R, ControlPoints, u, v); }

std::vector<TPoint3D> EvaluateMesh() { return EvaluateCoonsMesh(ControlPoints); }

void ShiftToSecondPatch() {
  for (int i = 0; i < 3; ++i)  // ascending: every source row is read before it is overwritten
    for (int j = 0; j < 4; ++j) ControlPoints[i][j] = ControlPoints[i + 1][j];
  for (int j = 0; j < 4; ++j) ControlPoints[3][j] = JoinRow[j];
}

void DrawBothPatches(TDraw3D& view, double Alfa, double Beta) {
  DrawCoonsSurface(view, Alfa, Beta, ControlPoints, kFirstColor);
  ShiftToSecondPatch();
  DrawCoonsSurface(view, Alfa, Beta, ControlPoints, kSecondColor);
  view.Repaint();
}

}  // namespace weavejoin
