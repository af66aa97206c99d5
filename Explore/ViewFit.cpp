#include "ViewFit.h"

#include "ControlPanel/ControlPanel.h"
#include "Picture/FitWindow.h"

namespace {
std::optional<WindowEdges> FitOf(const TControl_Panel& panel) {
  return SettledFit(panel.Program(), panel.State(), panel.View(), panel.Shown());
}
}  // namespace

bool FitView(TControl_Panel& panel) {
  if (!panel.Started()) return false;
  const std::optional<WindowEdges> fitted = FitOf(panel);
  if (!fitted) return false;
  return panel.ShowWindow(fitted->x1, fitted->x2, fitted->y1, true);
}

double FittedWidth(const TControl_Panel& panel) {
  const std::optional<WindowEdges> fitted = FitOf(panel);
  return fitted ? fitted->x2 - fitted->x1 : 0;
}
