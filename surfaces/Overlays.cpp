#include "Overlays.h"

#include <algorithm>

#include "ConstructionDraw.h"
#include "Curvature.h"
#include "Graph3d/Vector3D.h"
#include "OverlayDraw.h"
#include "PictureOpening.h"
#include "Seam.h"
#include "SplitOverlay.h"

namespace {

constexpr double kMarkArm = 0.012;  // of the window's width
constexpr int kArrowPenWidth = 2;

// Each normal out of the side the viewer sees, so none points into the
// picture and hides behind the surface.
TPoint3D TowardTheViewer(const TPoint3D& normal, const TPoint3D& to_viewer) {
  return VecDot(normal, to_viewer) < 0 ? Times(-1, normal) : normal;
}

void DrawNormals(TDraw3D& view, const OverlayContext& context) {
  view.SetCallGroup("normals");
  view.SetPenWidth(kNormalPenWidth);
  const double length = kNormalLength * WindowWidth(view);
  for (int patch = 0; patch < context.module.patch_count; ++patch)
    for (int i = 0; i < kNormalGrid; ++i)
      for (int j = 0; j < kNormalGrid; ++j) {
        const ProbeResult probe = context.module.patches[patch].Probe(
            context.state, i / double(kNormalGrid - 1), j / double(kNormalGrid - 1));
        if (probe.normal_defined)
          DrawArrow(view, probe.point,
                    Plus(probe.point, Times(length, TowardTheViewer(probe.normal, view.ViewDir))),
                    kNormalColor);
      }
}

void DrawNetPoints(TDraw3D& view, const OverlayContext& context) {
  view.SetCallGroup("net-points");
  view.SetPenWidth(1);
  const double arm = kMarkArm * WindowWidth(view);
  const Rgb c = kNetPointColor;
  // The legend first, so the points' labels make room for it, at the middle
  // of the first patch: wherever the patch is seen, the legend is.
  if (context.module.net_points_legend) {
    TPoint3D middle;
    context.module.patches[0].SurfacePoint(context.state, middle, 0.5, 0.5);
    view.Label(middle, context.module.net_points_legend, c.red, c.green, c.blue, 4, -4);
  }
  for (const LabelledPoint& p : context.module.NetPoints(context.state)) {
    DrawMark(view, p.point, arm, c);
    view.Label(p.point, p.label, c.red, c.green, c.blue, 4, -4);  // above right
  }
}

void DrawProbe(TDraw3D& view, const OverlayContext& context) {
  if (!context.probe) return;
  view.SetCallGroup("probe");
  view.SetPenWidth(kArrowPenWidth);
  const ProbeSpot& spot = *context.probe;
  std::optional<ProbeResult> own;
  const ProbeResult& probe = context.probe_result
                                 ? *context.probe_result
                                 : own.emplace(context.module.patches[spot.patch].Probe(context.state, spot.u, spot.v));
  DrawMark(view, probe.point, 2 * kMarkArm * WindowWidth(view), kProbePointColor);
  DrawArrow(view, probe.point, Plus(probe.point, Times(kArrowScale, probe.du)), kProbeDuColor);
  DrawArrow(view, probe.point, Plus(probe.point, Times(kArrowScale, probe.dv)), kProbeDvColor);
  const CurvatureAt curvature = CurvatureOf(JetOf(probe));
  if (!probe.normal_defined || !curvature.defined) return;
  const double half = kPrincipalLength / 2 * WindowWidth(view);
  for (const auto& [direction, color] : {std::pair{curvature.direction1, kPrincipalColor1},
                                         std::pair{curvature.direction2, kPrincipalColor2}}) {
    const Rgb c = color;
    view.PenSegment(Minus(probe.point, Times(half, direction)), Plus(probe.point, Times(half, direction)),
                    c.red, c.green, c.blue);
  }
}

// Each patch's S_u along the seam, the first's ending on the seam and the
// second's starting there: a first-order join shows straight arrows of equal
// length through the seam.
void DrawSeam(TDraw3D& view, const OverlayContext& context) {
  view.SetCallGroup("seam");
  view.SetPenWidth(kArrowPenWidth);
  for (const SeamSample& s : InspectSeam(context.module, context.state).samples) {
    DrawArrow(view, Minus(s.point, Times(kArrowScale, s.first_du)), s.point, kSeamFirstColor);
    DrawArrow(view, s.point, Plus(s.point, Times(kArrowScale, s.second_du)), kSeamSecondColor);
  }
}

struct CommonOverlay {
  ConstructionOverlay overlay;
  // Decides from the module alone, not from its state, whether the overlay is offered.
  bool (*Applies)(const SurfaceModule& module);
};

const CommonOverlay kCommonOverlays[] = {
    {{"normals", false, DrawNormals}, [](const SurfaceModule&) { return true; }},
    {{kNetPointsOverlay.data(), false, DrawNetPoints},
     [](const SurfaceModule& m) { return m.NetPoints != nullptr; }},
    {{kSplitUOverlay.data(), false, DrawSplitU}, [](const SurfaceModule& m) { return m.bezier_patches; }},
    {{kSplitVOverlay.data(), false, DrawSplitV}, [](const SurfaceModule& m) { return m.bezier_patches; }},
    {{kConstructionOverlay.data(), false, DrawConstruction},
     [](const SurfaceModule& m) { return m.ConstructPoint != nullptr; }},
    {{kProbeOverlay.data(), false, DrawProbe}, [](const SurfaceModule&) { return true; }},
    {{kSeamOverlay.data(), false, DrawSeam},
     [](const SurfaceModule& m) { return m.patch_count == 2 && m.breakable_join; }},
};

}  // namespace

std::vector<const ConstructionOverlay*> OverlaysOf(const SurfaceModule& module) {
  std::vector<const ConstructionOverlay*> overlays;
  // The module's own overlays come first: within a pass they are drawn before the common ones, and
  // FindOverlay returns them first if a name occurs twice.
  for (const ConstructionOverlay& own : module.overlays) overlays.push_back(&own);
  for (const CommonOverlay& common : kCommonOverlays)
    if (common.Applies(module)) overlays.push_back(&common.overlay);
  return overlays;
}

// Returns null for an unknown name, and equally for a common overlay that does not apply to this
// module.
const ConstructionOverlay* FindOverlay(const SurfaceModule& module, std::string_view name) {
  for (const ConstructionOverlay* overlay : OverlaysOf(module))
    if (overlay->name == name) return overlay;
  return nullptr;
}

// Draws one pass, selected by under_picture, so a full picture takes one call before it and one
// after. The order is that of OverlaysOf, whatever the order in enabled. A name listed twice there
// still draws its overlay once, and a name the module does not offer has no effect.
void DrawOverlays(TDraw3D& view, const OverlayContext& context,
                  const std::vector<std::string>& enabled, bool under_picture) {
  for (const ConstructionOverlay* overlay : OverlaysOf(context.module)) {
    if (overlay->under_picture != under_picture ||
        std::find(enabled.begin(), enabled.end(), overlay->name) == enabled.end())
      continue;
    // Restored even when a fault stops the overlay: the next picture draws
    // with the pen it always had.
    struct PenWidthKept {
      TDraw3D& view;
      int width;
      ~PenWidthKept() { view.SetPenWidth(width); }
    } kept{view, view.PenWidth()};
    // Under the picture nothing has opened it yet; over it, the same opening
    // again changes nothing.
    OpenPicture(view, context.alfa, context.beta);
    overlay->Draw(view, context);
  }
}
