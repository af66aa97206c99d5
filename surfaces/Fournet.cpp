#include "Fournet.h"


namespace fournet {
namespace {

// x runs with the column (the third at 40, not 50), y with the row.
constexpr BezierNet kNet = {
    {{-150, -150, 150}, {-50, -150, 300}, {40, -150, 300}, {150, -150, 10}},
    {{-150, -30, 120}, {-50, -30, 150}, {40, -30, 150}, {150, -30, 165}},
    {{-150, 50, 30}, {-50, 50, 100}, {40, 50, 100}, {150, 50, 70}},
    {{-150, 150, -100}, {-50, 150, 50}, {40, 150, 50}, {150, 150, -100}},
};

}  // namespace

const SurfaceData& BuiltInData() {
  // Created once, at the first call; later calls return the same object.
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  Patches::DrawNetAndMesh(view, Alfa, Beta, Program::Nets(state)[0], kNetAndMeshColors);
  view.Repaint();
}

}  // namespace fournet
