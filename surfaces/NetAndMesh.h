#pragma once

#include <cstddef>

#include "ControlNet.h"
#include "Graph3d/Draw3D.h"
#include "IsoCurves.h"
#include "PictureOpening.h"

struct NetAndMeshColors {
  Rgb net_rows;
  Rgb net_columns;
  Rgb surface;
};

// Red rows, green columns, blue mesh.
inline constexpr NetAndMeshColors kNetAndMeshColors{{200, 0, 0}, {0, 180, 0}, {0, 0, 200}};

// The Bezier-style draw step: the picture's opening, the control net's lines
// with the pen, then the 21 x 21 mesh (a mesh evaluator, see DrawIsoCurves).
// It does not repaint.
template <class MeshEvaluator>
void DrawNetAndMesh(TDraw3D& view, double Alfa, double Beta, NetView net, NetLines lines,
                    const NetAndMeshColors& colors, MeshEvaluator&& mesh) {
  OpenPicture(view, Alfa, Beta);
  DrawControlNet(view, net, lines, colors.net_rows, colors.net_columns);
  DrawIsoCurves(view, kMeshGrid, view.PolyPoints, colors.surface, mesh);
}
