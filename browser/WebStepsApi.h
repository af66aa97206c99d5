#pragma once

// The page's entry points for stepping through how the probe's point is
// built (cwrap), as the desktop probe window's Construction section has it
// (Picture/ConstructionSteps.h). Texts are UTF-8 JSON, valid until the next
// call returning one.
extern "C" {
// {"texts": {"title", "show", "orders": [u first, v first], "back", "step", "play",
// "stop", "sweep_u", "sweep_v": {"text", "key"}, "no_probe"}, "on", "order":
// 0 or 1, "playing", "running", "frame_ms", "probe": whether it is shown,
// "list": {"scheme", "note", "level", "columns", "rows": [[[text, exact]]],
// "result": [lines], "at_first", "at_last"} (null while off or without the
// probe)}; "" with no program.
const char* web_steps();
// A control used: "on" (value 1 or 0), "order" (0: u first, 1: v first),
// "back", "step", "first", "last", "play", "sweep_u", "sweep_v", "tick" (the
// timer's frame), "stop". {"spot": {"patch", "u", "v"}} where the probe is to
// move there (a sweep), else {}; "" with no program.
const char* web_steps_do(const char* what, int value);
}
