#include "Cornerweave.h"

#include "CoonsSpans.h"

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

}  // namespace

const SurfaceData& BuiltInData() {
  // Built at the first call and kept, so the returned reference stays valid for later callers.
  static const SurfaceData kData = {MakeGrid("net", kNet)};
  return kData;
}

void DrawSpans(TDraw3D& view, const OverlayContext& context) {
  CoonsNet net;
  CopyNet(Program::Nets(context.state)[0], net);
  const CoonsNet* const nets[] = {&net};
  DrawSpanNets(view, nets, 1);
}

void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  Patches::DrawMesh(view, Alfa, Beta, Program::Nets(state)[0], kSurfaceColor);
  view.Repaint();
}

}  // namespace cornerweave
