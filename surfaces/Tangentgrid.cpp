#include "Tangentgrid.h"

#include "PictureOpening.h"

namespace tangentgrid {
namespace {


// The corners' points, tangents in u and v, and twists, [a][b] at (u, v) = (a, b).
constexpr TPoint3D kPoints[2][2] = {{{-150, -150, 0}, {-150, 150, 0}},
                                    {{150, -150, 0}, {150, 150, 0}}};
constexpr TPoint3D kTangentsU[2][2] = {{{100, 100, 200}, {50, -100, 200}},
                                       {{100, -100, 200}, {50, 100, 200}}};
constexpr TPoint3D kTangentsV[2][2] = {{{-100, 100, 200}, {-100, 50, -200}},
                                       {{100, 100, -200}, {100, 50, 200}}};
constexpr TPoint3D kTwists[2][2] = {};

constexpr Rgb kTangentVColor{150, 0, 0};
constexpr Rgb kTangentUColor{0, 150, 0};
constexpr Rgb kSurfaceColor{0, 0, 200};

// One tangent segment: drawn from the far end to the corner, the vector
// subtracted at a parameter-0 end and added at a parameter-1 end.
struct TangentSegment {
  int corner_i, corner_j;  // the corner point in the data
  int vector_i, vector_j;  // its tangent vector
  int sign;
  Rgb color;
};
constexpr TangentSegment kTangents[] = {
    {1, 1, 1, 0, -1, kTangentVColor}, {1, 1, 0, 1, -1, kTangentUColor},
    {1, 2, 1, 3, +1, kTangentVColor}, {1, 2, 0, 2, -1, kTangentUColor},
    {2, 1, 2, 0, -1, kTangentVColor}, {2, 1, 3, 1, +1, kTangentUColor},
    {2, 2, 3, 2, +1, kTangentUColor}, {2, 2, 2, 3, +1, kTangentVColor},
};

}  // namespace

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("points", kPoints), MakeGrid("u_tangents", kTangentsU),
                                    MakeGrid("v_tangents", kTangentsV), MakeGrid("twists", kTwists)};
  return kData;
}

// The Hermite blending matrix, indexed as FergusonBasis: 0 the tangent at
// parameter 0, 1 the point at 0, 2 the point at 1, 3 the tangent at 1, in
// both directions. Rows 0 and 3 hold tangents in u, columns 0 and 3 tangents
// in v, the outer corners the twists.
HermiteMatrix HermiteMatrixOf(const SurfaceState& state) {
  constexpr int kPointIndex[2] = {1, 2}, kTangentIndex[2] = {0, 3};
  const SurfaceData& data = state.data;
  HermiteMatrix m{};
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) {
      m.at[kPointIndex[a]][kPointIndex[b]] = data[0].At(a, b);
      m.at[kTangentIndex[a]][kPointIndex[b]] = data[1].At(a, b);
      m.at[kPointIndex[a]][kTangentIndex[b]] = data[2].At(a, b);
      m.at[kTangentIndex[a]][kTangentIndex[b]] = data[3].At(a, b);
    }
  return m;
}

namespace {

// The tangent segment's end away from the corner.
TPoint3D TipOf(const HermiteMatrix& m, const TangentSegment& s) {
  const TPoint3D foot = m.at[s.corner_i][s.corner_j];
  const TPoint3D& vector = m.at[s.vector_i][s.vector_j];
  return {foot.x + s.sign * vector.x, foot.y + s.sign * vector.y, foot.z + s.sign * vector.z};
}

}  // namespace

std::vector<DataHandle> Handles(const SurfaceState& state) {
  // Hermite index 0..3 to the corner (0 or 1) in the data's tables.
  constexpr int kCorner[4] = {0, 0, 1, 1};
  constexpr int kPointsGrid = 0, kUTangentsGrid = 1, kVTangentsGrid = 2;
  const HermiteMatrix m = HermiteMatrixOf(state);
  std::vector<DataHandle> handles;
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b) handles.push_back({{kPointsGrid, a, b}, state.data[0].At(a, b)});
  for (const TangentSegment& s : kTangents) {
    // A vector in a tangent row (0 or 3) is a tangent in u, in a tangent column one in v.
    const bool in_u = s.vector_i == 0 || s.vector_i == 3;
    handles.push_back({{in_u ? kUTangentsGrid : kVTangentsGrid, kCorner[s.vector_i], kCorner[s.vector_j]},
                       TipOf(m, s),
                       s.sign});
  }
  return handles;
}

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  const HermiteMatrix m = HermiteMatrixOf(state);
  OpenPicture(view, Alfa, Beta);
  view.SetCallGroup("tangents");
  for (const TangentSegment& s : kTangents)
    view.PenSegment(TipOf(m, s), m.at[s.corner_i][s.corner_j], s.color.red, s.color.green,
                    s.color.blue);
  Patches::DrawMeshCurves(view, NetOf(m.at), kSurfaceColor);
  view.Repaint();
}

}  // namespace tangentgrid
