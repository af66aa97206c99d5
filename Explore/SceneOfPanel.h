#pragma once

#include "ControlPanel/ControlPanel.h"
#include "Scenes/Scene.h"

// The scene a panel shows now: its angle spin edits, window edits, data and
// weight spin edits.
Scene SceneOfPanel(const TControl_Panel& panel);

// Puts the scene into the panel's edits, spin edits and data without drawing:
// the next Start draws it. The scene must be the program's (ReadSceneFile
// checks that).
void PutSceneIntoPanel(const Scene& scene, TControl_Panel& panel);
