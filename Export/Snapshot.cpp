#include "Snapshot.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Graph3d/CorePenCanvas.h"
#include "Graph3d/LabelPainting.h"
#include "Graph3d/QtPenCanvas.h"
#include "Picture/Inspect.h"
#include "Picture/PanelInput.h"
#include "surfaces/ConstructionDraw.h"
#include "surfaces/Overlays.h"

namespace {

// The controls as the panel opens them, with the input typed over them.
PanelInput TypedInput(const ProgramRecord& program, const SnapshotInput& input) {
  PanelInput typed = StartInput(program);
  // Each pair ties an optional text to the control it replaces; an unset one leaves the starting
  // value.
  const std::pair<const std::optional<QString>*, std::string*> texts[] = {
      {&input.alfa, &typed.alfa}, {&input.beta, &typed.beta}, {&input.x1, &typed.x1},
      {&input.x2, &typed.x2},     {&input.y1, &typed.y1}};
  for (const auto& [text, into] : texts)
    if (*text) *into = (*text)->toStdString();
  // Applied in order, so a cell listed twice keeps the later text.
  for (const WeightInput& weight : input.weights)
    typed.weights[weight.row][weight.column] = weight.text.toStdString();
  return typed;
}

void Check(const ProgramRecord& program, const SnapshotInput& input) {
  const SurfaceModule& module = program.module;
  const std::string name(program.name);
  if (input.data && !FitsShape(*input.data, module.BuiltInData(), module.any_degree))
    throw std::invalid_argument("data of another shape than " + name + "'s");
  for (const std::string& overlay : input.overlays)
    if (!FindOverlay(module, overlay))
      throw std::invalid_argument(name + " has no overlay " + overlay);
  if ((input.join_broken || input.seam) && !module.breakable_join)
    throw std::invalid_argument(name + " has no join");
  if (input.construct && (input.construct->patch < 0 || input.construct->patch >= module.patch_count))
    throw std::invalid_argument(name + " has no patch " + std::to_string(input.construct->patch + 1));
}

}  // namespace

Snapshot SnapshotOf(Picture picture) {
  Snapshot snapshot;
  snapshot.image = RasterImage(picture.image).copy();
  if (!picture.labels.empty()) {
    QPainter painter(&snapshot.image);
    PaintLabels(painter, picture.labels);
  }
  if (picture.fault) snapshot.fault = QString::fromStdString(*picture.fault);
  snapshot.calls = std::move(picture.calls);
  snapshot.labels = std::move(picture.labels);
  snapshot.shading = std::move(picture.shading);
  snapshot.view = picture.view;
  return snapshot;
}

Snapshot TakeSnapshot(const ProgramRecord& program, const SnapshotInput& input) {
  Check(program, input);
  const PanelInput typed = TypedInput(program, input);
  SurfaceState state =
      ReadState(program, typed, input.data ? *input.data : program.module.BuiltInData());
  state.join_broken = input.join_broken;
  ViewState view = ReadView(typed);
  Construction& shown = view.construction;
  shown.overlays = input.overlays;
  shown.palette = input.palette;
  shown.probe = input.probe;
  shown.shading = input.shading;
  // The construction asked for is drawn by its overlay, every step of it; a
  // scene's at the probe, through its level.
  std::optional<ConstructionShown>& construct = view.construction.construct;
  if (input.construct) {
    construct = ConstructionShown{*input.construct, std::nullopt, {}};
  } else if (input.scene_construction && input.probe) {
    const ProbeSpot& at = *input.probe;
    construct = ConstructionShown{
        {at.patch, at.u, at.v, input.scene_construction->spot.order}, input.scene_construction->level, {}};
  }
  if (construct) {
    std::vector<std::string>& overlays = view.construction.overlays;
    if (std::find(overlays.begin(), overlays.end(), kConstructionOverlay) == overlays.end())
      overlays.emplace_back(kConstructionOverlay);
  }

  QtPenCanvas qt_pen;
  CorePenCanvas core_pen;
  PenCanvas* pen = input.core_pen ? static_cast<PenCanvas*>(&core_pen) : &qt_pen;
  Snapshot snapshot = SnapshotOf(DrawPicture(program, state, view, input.pen_lines ? pen : nullptr));
  // The probe, then the seam, of what the picture shows; the first fault
  // among them is the one told.
  std::optional<std::string> fault;
  if (input.probe) {
    Outcome<ProbeResult> probe = ProbeAt(program, state, *input.probe);
    snapshot.probe = std::move(probe.value);
    fault = probe.fault;
  }
  if (input.seam && !fault) {
    Outcome<SeamReport> seam = SeamOf(program, state);
    snapshot.seam = std::move(seam.value);
    fault = seam.fault;
  }
  if (input.construct && !fault) {
    Outcome<PointConstruction> construction = ConstructionAt(program, state, *input.construct);
    snapshot.construction = std::move(construction.value);
    fault = construction.fault;
  }
  if (fault) snapshot.fault = QString::fromStdString(*fault);
  return snapshot;
}
