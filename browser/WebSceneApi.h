#pragma once

#include <cstdint>

// The page's entry points for scene files (docs/scenes.md), on the open
// program, in the desktop's format and with its messages.
extern "C" {
// The scene the page shows now, as its file; "" if it cannot be saved
// (web_scene_fault then says why, naming the file as `name`).
const char* web_scene_text(const char* name);
const char* web_scene_fault();
// A scene file's bytes, read for the open program under `name`: "" when it
// was taken (drawn at once once Start has run), else the message naming the
// file and the field; nothing changes then.
const char* web_open_scene(const char* name, const std::uint8_t* bytes, int size);
}
