#include "ViewAdditions.h"

#include "ControlPanel/ControlPanel.h"
#include "Scenes/SceneShowsOf.h"

PanelAdditions::PanelAdditions(TControl_Panel& panel)
    : ViewAdditions(panel.Module(), [&panel] { panel.RedrawStarted(); }) {
  panel.SetAmendment([this](SurfaceState& state, ViewState& view) { Amend(state, view); });
}

SceneShows PanelAdditions::Shows() const { return ShowsOf(Module(), Shown(), JoinBroken()); }
