#pragma once

#include "Picture/PanelInput.h"
#include "SceneFormat.h"

// The scene typed into the panel's controls over what they hold: its angles,
// its window edges in the shortest text that reads back to the same number
// (Start then draws what was saved, bit for bit) and its weights, where it
// has them. The top edge's text is left as it was.
PanelInput SceneInput(const Scene& scene, PanelInput input);

// The scene that controls and data make for the program: the angle and
// weight spin edits' values and the window edges as Start would read them.
Scene SceneOf(const ProgramRecord& program, const PanelInput& input, SurfaceData data);
