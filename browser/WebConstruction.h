#pragma once

#include <optional>

#include "Picture/ViewAdditions.h"
#include "Scenes/SceneFormat.h"
#include "WebPanel.h"

// The page's view additions (Picture/ViewAdditions.h) over its panel: every
// picture the panel draws is amended with them, each change redraws a
// started picture; and the scene a task came with.
class WebConstruction : public ViewAdditions {
 public:
  explicit WebConstruction(WebPanel& panel)
      : ViewAdditions(panel.Program().module, [&panel] { panel.RedrawStarted(); }) {}

  // What a scene saved now keeps of them; and all of them as a scene's
  // shows say, redrawn once.
  SceneShows Shows() const;
  void PutShows(const SceneShows& shows);

  // The scene a task came with (Reset's data), kept while the program is open.
  const std::optional<Scene>& TaskScene() const { return task_scene_; }
  void SetTaskScene(std::optional<Scene> scene) { task_scene_ = std::move(scene); }

 private:
  std::optional<Scene> task_scene_;
};

// The open program's construction: made, and hooked into its panel, when
// first asked for; null with no program open.
WebConstruction* OpenConstruction();
