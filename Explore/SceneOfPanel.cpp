/*
 * Converts between a panel and a Scene, using the panel's program, input and data.
 */
#include "SceneOfPanel.h"

#include "Scenes/SceneInput.h"

Scene SceneOfPanel(const TControl_Panel& panel) {
  return SceneOf(panel.Program(), panel.Input(), panel.Data());
}

void PutSceneIntoPanel(const Scene& scene, TControl_Panel& panel) {
  panel.PutInput(SceneInput(scene, panel.Input()));
  panel.SetData(scene.data);
}
