#pragma once

// The page's entry points for the task a scene brought (docs/scenes.md), as
// the desktop's Task window has it, and for what the view shows, to set the
// page's controls after a scene is opened. Texts are UTF-8 JSON, valid until
// the next call returning one.
extern "C" {
// {"text": the task's text} or "" when the open program has no task.
const char* web_task();
// {"passed": whether all checks pass, "checks": [{"passed", "text"}],
// "summary", "lines": as the desktop's Task window words them}: each check
// on the data shown now; "" with no task.
const char* web_check_task();
// Puts the task's own data back (drawn at once once Start has run); 0 with no task.
int web_reset_task();
// {"join_broken", "overlays": [names], "palette": "default" or "safe",
// "probe": {"patch" (0 or 1), "u", "v"} or null}: what the view shows.
const char* web_shows();
}
