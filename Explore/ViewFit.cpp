#include "ViewFit.h"

#include "ControlPanel/ControlPanel.h"
#include "Picture/FitWindow.h"

bool FitView(TControl_Panel& panel) {
  if (!panel.Started()) return false;
  const std::optional<WindowEdges> fitted =
      SettledFit(panel.Program(), panel.State(), panel.View(), panel.Shown());
  if (!fitted) return false;
  return panel.ShowWindow(fitted->x1, fitted->x2, fitted->y1, true);
}
