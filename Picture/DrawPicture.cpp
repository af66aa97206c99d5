#include "Picture.h"

#include <memory>

#include "Caught.h"
#include "LabelHalo.h"
#include "LabelSpread.h"
#include "ShadedPicture.h"
#include "Graph3d/ViewImageSize.h"
#include "HandleMotion.h"
#include "surfaces/Overlays.h"

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr int kStartPenWidth = 2;

}  // namespace

Picture DrawPicture(const ProgramRecord& program, const SurfaceState& state, const ViewState& view,
                    PenCanvas* pen, const ProbeSource& probe_source) {
  const SurfaceModule& module = program.module;
  // The engine's point buffers are large for a small stack (the page's).
  const auto engine = std::make_unique<TDraw3D>();
  engine->SetImageSize(kViewImageWidth, kViewImageHeight, kWhite);
  engine->SetPenWidth(kStartPenWidth);
  engine->SetPenCanvas(pen);
  engine->SetColorMap(PaletteColors(view.construction.palette));
  CallRecorder recorder;
  engine->SetCallObserver(&recorder);
  engine->WinX1 = view.x1;
  engine->WinX2 = view.x2;
  engine->WinY1 = view.y1;
  engine->WinY2 = view.y2;

  Picture picture;
  std::optional<ShadedUnderlay> underlay;
  picture.fault = Caught([&] {
    const std::vector<std::string>& overlays = view.construction.overlays;
    if (overlays.empty()) {
      module.DrawSurface(*engine, state, view.alfa, view.beta);
    } else {
      const std::optional<ProbeSpot>& probe = view.construction.probe;
      const OverlayContext context{module, state, view.alfa, view.beta, probe, view.construction.construct,
                                   probe && probe_source ? probe_source(state, *probe) : nullptr};
      DrawOverlays(*engine, context, overlays, true);
      module.DrawSurface(*engine, state, view.alfa, view.beta);
      DrawOverlays(*engine, context, overlays, false);
      engine->Repaint();
    }
    const Shading& shading = view.construction.shading;
    if (shading.mode != ShadeMode::kNone) {
      underlay = ShadeUnderLines(*engine, module, state, shading, view.construction.palette);
      if (!shading.lines) recorder.Clear();  // painted over: neither drawn nor exported
    }
    DrawCurvatureCombs(*engine, module, state, shading);
    if (view.construction.picked)
      if (const auto handle = HandleOfCell(module, state, *view.construction.picked)) {
        DrawHandleMark(*engine, handle->position);
        engine->Repaint();
      }
  });
  picture.image = engine->TakeImage();
  picture.labels = SpreadLabels(engine->TakeLabels());
  if (underlay) {
    picture.labels.insert(picture.labels.end(), underlay->labels.begin(), underlay->labels.end());
    picture.shading = std::move(underlay->image);
  }
  LightenUnderLabels(picture.image, picture.labels);
  picture.calls = recorder.TakeCalls();
  picture.view = {engine->WinX1,  engine->WinX2,  engine->WinY1,   engine->WinY2,
                  view.alfa,      view.beta,      engine->ScaleX,  engine->ScaleY,
                  engine->OffsetX, engine->OffsetY, engine->AxonMatrix};
  return picture;
}

// The angles are not carried over; the matrix the drawing left is used as it is.
TDraw3D PictureMapping(const PictureView& view) {
  TDraw3D mapping;
  mapping.WinX1 = view.win_x1;
  mapping.WinX2 = view.win_x2;
  mapping.WinY1 = view.win_y1;
  mapping.WinY2 = view.win_y2;
  mapping.ScaleX = view.scale_x;
  mapping.ScaleY = view.scale_y;
  mapping.OffsetX = view.offset_x;
  mapping.OffsetY = view.offset_y;
  mapping.AxonMatrix = view.axon_matrix;
  return mapping;
}
