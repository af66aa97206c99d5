#pragma once

#include <cstdint>

#include "Scenes/SceneFormat.h"

// The scene the open program shows now: the panel's view and data, what the
// view shows over the picture, its task. A program must be open.
Scene ShownScene();
// Puts the scene into the open program: its data and view, and what it shows
// over the picture where it shows anything (as the desktop opens a scene).
void PutShownScene(const Scene& scene);

// The page's entry points for scene files (docs/scenes.md), on the open
// program, in the desktop's format and with its messages.
extern "C" {
// The scene the page shows now, as its file; "" if it cannot be saved
// (web_scene_fault then says why, naming the file as `name`).
const char* web_scene_text(const char* name);
// The shown scene as far as a student's work goes: its data, weights, view
// and task, without what the view shows over the picture (a probe moved is
// no work to lose); its text, to compare with the one last opened or saved.
const char* web_work_text();
const char* web_scene_fault();
// The largest scene file read, in bytes; the page measures a file against
// it before copying it in.
int web_max_scene_bytes();
// A scene file's bytes, read for the open program under `name`: "" when it
// was taken (drawn at once once Start has run), else the message naming the
// file and the field; nothing changes then. A scene with a task keeps it,
// for web_task. A file larger than web_max_scene_bytes() is refused on its
// size alone (bytes may be null).
const char* web_open_scene(const char* name, const std::uint8_t* bytes, int size);
}
