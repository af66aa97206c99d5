#include "Tangentgrid.h"

#include "IsoCurves.h"
#include "PictureOpening.h"
#include "TensorPatch.h"

namespace tangentgrid {
namespace {

using Data = TPoint3D[4][4];

// Index 0: tangent at parameter 0, 1: point at 0, 2: point at 1, 3: tangent
// at 1, in both directions. Rows 0 and 3 hold tangents in u, columns 0 and 3
// tangents in v, the outer corners the (zero) twists.
constexpr Data kData = {
    {{0, 0, 0}, {100, 100, 200}, {50, -100, 200}, {0, 0, 0}},
    {{-100, 100, 200}, {-150, -150, 0}, {-150, 150, 0}, {-100, 50, -200}},
    {{100, 100, -200}, {150, -150, 0}, {150, 150, 0}, {100, 50, 200}},
    {{0, 0, 0}, {100, -100, 200}, {50, 100, 200}, {0, 0, 0}},
};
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

Data FergusonData{};  // zero until the first Start
TPoint3D TangentFoot, TangentEnd;

}  // namespace

double FergusonBasis(int k, double t) {
  const long double T = t;
  switch (k) {
    case 0: return static_cast<double>(((T * T) * T - (2 * T) * T) + T);
    case 1: return static_cast<double>((((2 * T) * T) * T - (3 * T) * T) + 1);
    case 2: return static_cast<double>(((-2 * T) * T) * T + (3 * T) * T);
    case 3: return static_cast<double>((T * T) * T - T * T);
    default: return 0;
  }
}

void ReadParameters() {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) FergusonData[i][j] = kData[i][j];
}

namespace {
struct FergusonBasisFn {
  double operator()(std::size_t k, double t) const { return FergusonBasis(int(k), t); }
};

auto Mesh() { return MakeTensorPatchMesh(FergusonData, FergusonBasisFn{}); }
}  // namespace

void SurfacePoint(TPoint3D& R, double u, double v) {
  TensorPatchPoint(R, FergusonData, FergusonBasisFn{}, u, v);
}

std::vector<TPoint3D> EvaluateMesh() { return ::EvaluateMesh(kMeshGrid, Mesh()); }

void DrawSurface(TDraw3D& view, double Alfa, double Beta) {
  OpenPicture(view, Alfa, Beta);
  view.SetCallGroup("tangents");
  for (const TangentSegment& s : kTangents) {
    TangentFoot = FergusonData[s.corner_i][s.corner_j];
    const TPoint3D& vector = FergusonData[s.vector_i][s.vector_j];
    TangentEnd = TPoint3D{TangentFoot.x + s.sign * vector.x, TangentFoot.y + s.sign * vector.y,
                          TangentFoot.z + s.sign * vector.z};
    view.PenSegment(TangentEnd, TangentFoot, s.color.red, s.color.green, s.color.blue);
  }
  DrawIsoCurves(view, kMeshGrid, view.PolyPoints, kSurfaceColor, Mesh());
  view.Repaint();
}

}  // namespace tangentgrid
