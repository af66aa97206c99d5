#pragma once

#include <optional>
#include <string>

// Why the X display Qt is about to use cannot be opened, or nothing when it
// can or when Qt will not use X. Qt aborts the process when its X connection
// fails; trying the same connection first lets the program say so in one line.
std::optional<std::string> UnreachableXDisplay();
