#pragma once

// What the view says to a drag, wheel or key before the first Start, on the
// desktop and in the web page alike.
inline constexpr const char* kStartFirstText = "Press Start first: there is no picture to turn yet.";
