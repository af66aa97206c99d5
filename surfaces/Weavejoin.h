#pragma once

#include <vector>

#include "CoonsCubic.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// Two Coons patches joined through three shared control rows: the second
// patch's net is the first's last three rows and one more row, the join row.
namespace weavejoin {

// "first_net": the first patch's 4 x 4 net; "join_row": 1 x 4.
const SurfaceData& BuiltInData();
void ReadParameters(const SurfaceData& data);
// The first patch, blue; the row shift; the second patch, red; one repaint.
// The stored net holds the second patch afterwards.
void DrawBothPatches(TDraw3D& view, double Alfa, double Beta);
// The patch points and meshes of the first and second patch of the data
// stored by the last ReadParameters, whatever the stored net holds now.
void FirstPatchPoint(TPoint3D& R, double u, double v);
void SecondPatchPoint(TPoint3D& R, double u, double v);
std::vector<TPoint3D> EvaluateFirstMesh();
std::vector<TPoint3D> EvaluateSecondMesh();

// Angle changes re-read everything, so each picture starts from the first patch.
inline constexpr SurfaceModule kModule{
    .BuiltInData = BuiltInData,
    .ReadParameters = ReadParameters,
    .DrawSurface = DrawBothPatches,
    .patches = {{{FirstPatchPoint, EvaluateFirstMesh}, {SecondPatchPoint, EvaluateSecondMesh}}},
    .patch_count = 2,
    .rereads_on_view_change = true};

}  // namespace weavejoin
