#include "SplitOverlay.h"

#include "OverlayDraw.h"
#include "Subdivision.h"
#include "SurfaceModule.h"

namespace {

void DrawHalf(TDraw3D& view, const SchemeNet& net, Rgb color, const char* label) {
  DrawGridWithPen(view, net.points, net.rows, net.columns, color);
  view.Label(net.points.front(), label, color.red, color.green, color.blue, 4, 12);  // below right
}

void DrawSplit(TDraw3D& view, const OverlayContext& context, bool along_u, std::string_view name) {
  if (!context.probe || !context.module.bezier_patches) return;
  view.SetCallGroup(name.data());  // a literal: null-terminated
  view.SetPenWidth(kSplitPenWidth);
  const ProbeSpot& spot = *context.probe;
  const SplitNets halves =
      SplitPatch(context.module, context.state, spot.patch, along_u ? spot.u : spot.v, along_u);
  DrawHalf(view, halves.first, kSplitFirstColor, kSplitFirstLabel);
  DrawHalf(view, halves.second, kSplitSecondColor, kSplitSecondLabel);
}

}  // namespace

void DrawSplitU(TDraw3D& view, const OverlayContext& context) {
  DrawSplit(view, context, true, kSplitUOverlay);
}

void DrawSplitV(TDraw3D& view, const OverlayContext& context) {
  DrawSplit(view, context, false, kSplitVOverlay);
}
