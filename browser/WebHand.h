#pragma once

#include "Picture/ViewGestures.h"
#include "WebConstruction.h"
#include "WebHistory.h"
#include "WebPanel.h"

// The hand on the page's picture: the gestures' model (Picture/ViewGestures.h)
// over the page's panel, its view's additions (the mark) and its history.
// The point taken is marked and the mark stays: the page's data editor,
// always on show, selects its cell.
class WebHand final : public GestureView {
 public:
  WebHand(WebPanel& panel, WebConstruction& construction, WebHistory& history)
      : panel_(panel), construction_(construction), history_(history) {}
  WebHand(const WebHand&) = delete;
  WebHand& operator=(const WebHand&) = delete;

  ViewGestures& Gestures() { return gestures_; }

  bool Started() const override { return panel_.Started(); }
  Angles Now() const override { return {panel_.Alfa(), panel_.Beta()}; }
  void TurnTo(Angles angles) override { panel_.TurnTo(angles.alfa, angles.beta); }
  const Picture& Shown() const override { return panel_.Shown(); }
  SurfaceState State() const override { return panel_.State(); }
  ViewState View() const override { return panel_.View(); }
  const ProgramRecord& Program() const override { return panel_.Program(); }
  Size ImageSize() const override { return {panel_.Image().Width(), panel_.Image().Height()}; }
  bool ShowWindow(const WindowEdges& edges, bool outward) override;
  void ResetView() override { panel_.ResetView(); }
  void Moving(bool moving) override;
  bool PointsTakable() const override;
  void PutData(SurfaceData data) override { panel_.SetData(std::move(data)); }
  void Mark(std::optional<DataCell> cell) override { construction_.SetPicked(cell); }
  bool KeepsMark() const override { return true; }
  void BeginStep() override { history_.Begin(); }
  void EndStep(const char* what) override { history_.End(what); }

 private:
  WebPanel& panel_;
  WebConstruction& construction_;
  WebHistory& history_;
  ViewGestures gestures_{*this};
};
