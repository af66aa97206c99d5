#pragma once

#include <optional>
#include <string>

#include "Graph3d/CorePenCanvas.h"
#include "Picture/PanelFields.h"
#include "Picture/PanelModel.h"
#include "Scenes/SceneFormat.h"

// The page's face of the panel model: the model's fields and rules, drawn
// by the core's pen, with what only the page does (a scene or an undo step
// put in, the data editor's weights, a fault shown as one text).
class WebPanel {
 public:
  explicit WebPanel(const ProgramRecord& program);

  const std::string& Text(int field) const { return model_.Text(field); }
  void Type(int field, const std::string& text) { model_.Type(field, text); }
  void Start() { model_.Start(); }
  void Step(int field, int steps) { model_.Step(field, steps); }
  void Leave(int field) { model_.Leave(field); }

  bool Started() const { return model_.Started(); }
  int Alfa() const { return model_.Alfa(); }
  int Beta() const { return model_.Beta(); }
  int SpinValueOf(int field) const { return model_.SpinValueOf(field); }
  void TurnTo(int alfa, int beta) { model_.TurnTo(alfa, beta); }
  // The world window's edges typed in six significant digits (the page's
  // edits show them whole), the top edge derived, then a redraw; outward,
  // each edge rounded so that the window holds the one asked for. False,
  // changing nothing, where the edges' texts are not apart.
  void ShowWindow(double x1, double x2, double y1) { model_.ShowWindow(x1, x2, y1, false); }
  bool ShowWindowOutward(double x1, double x2, double y1) { return model_.ShowWindow(x1, x2, y1, true); }
  void ResetView() { model_.ResetView(); }
  void DeferFaults(bool defer) { model_.DeferFaults(defer); }
  // A weight spin edit (row, column) set from elsewhere than the panel (the
  // data editor): redraws as typing it does once Start has run, quietly
  // before.
  void SetWeight(int row, int column, int value);
  int WeightValue(int row, int column) const { return model_.SpinValueOf(WeightField(row, column)); }
  const ProgramRecord& Program() const { return model_.Program(); }

  // The data the next Start hands the picture: the built-in data until
  // SetData. Data of another shape is refused (false) and changes nothing;
  // data taken redraws at once once Start has run, as Start does.
  const SurfaceData& Data() const { return model_.Data(); }
  bool SetData(SurfaceData data);

  const PanelInput& Input() const { return model_.Input(); }
  // Data and texts put back as they were (an undo): no check of their
  // shape; drawn as Start draws once Start has run.
  void PutState(SurfaceData data, PanelInput input);
  // A scene of the program put into the controls and data as the desktop
  // opens one: typed in without drawing (the top edge derived), then drawn
  // as Start draws once Start has run.
  void PutScene(const Scene& scene);

  // The first fault the last action met (the first since a deferral began),
  // until the next action, and the line of advice beneath it.
  std::optional<std::string> Fault() const;
  std::string FaultAdvice() const;
  bool Drew() const { return model_.Drew(); }
  // The picture; white before the first.
  const Raster& Image() const;
  const Picture& Shown() const { return model_.Shown(); }
  // Off: the raster lines alone, as the reference pictures keep them.
  void SetPenLines(bool on) { model_.SetPen(on ? &pen_ : nullptr); }

  using Amendment = PanelModel::Amendment;
  void SetAmendment(Amendment amend) { model_.SetAmendment(std::move(amend)); }
  void RedrawStarted() { model_.RedrawStarted(); }
  SurfaceState State() const { return model_.State(); }
  ViewState View() const { return model_.View(); }

 private:
  CorePenCanvas pen_;
  PanelModel model_;
  Raster blank_;
};
