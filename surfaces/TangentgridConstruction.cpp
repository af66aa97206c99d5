// tangentgrid's construction: the data's roles, and the equivalent Bezier
// net.
#include <string>
#include <vector>

#include "BezierEquivalent.h"
#include "OverlayDraw.h"
#include "Tangentgrid.h"

namespace tangentgrid {
namespace {

// Hermite index 0..3 to the corner's parameter and whether it is a tangent.
int CornerOf(int k) { return k < 2 ? 0 : 1; }
bool IsTangent(int k) { return k == 0 || k == 3; }

}  // namespace

// The row index gives the role in u and the column index the role in v; a tangent in both is a
// twist. Thus (3, 1) becomes "u-tangent(1,0)" and (0, 3) becomes "twist(0,1)".
std::string RoleLabel(int i, int j) {
  const char* role = IsTangent(i) ? (IsTangent(j) ? "twist" : "u-tangent")
                                  : (IsTangent(j) ? "v-tangent" : "point");
  return std::string(role) + "(" + std::to_string(CornerOf(i)) + "," +
         std::to_string(CornerOf(j)) + ")";
}

std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  const HermiteMatrix m = HermiteMatrixOf(state);
  std::vector<LabelledPoint> points;
  // Matrix indices 1 and 2 hold the points at parameters 0 and 1, so the corners come out as
  // (0,0), (0,1), (1,0), (1,1).
  for (int i : {1, 2})
    for (int j : {1, 2}) points.push_back({RoleLabel(i, j), m.at[i][j]});
  return points;
}

void EquivalentBezierNet(const SurfaceState& state, BezierNet& net) {
  FergusonToBezier(HermiteMatrixOf(state).at, net);
}

void DrawBezierNet(TDraw3D& view, const OverlayContext& context) {
  view.SetCallGroup("bezier");
  view.SetPenWidth(1);
  BezierNet net;
  EquivalentBezierNet(context.state, net);
  // Copies the net as 16 consecutive points, row by row, which relies on BezierNet being a
  // contiguous 4 x 4 array.
  DrawGridWithPen(view, std::vector<TPoint3D>(&net[0][0], &net[0][0] + 16), 4, 4,
                  kBezierNetColor);
}

}  // namespace tangentgrid
