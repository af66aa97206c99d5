#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "surfaces/SurfaceModule.h"

// surfshot's construction options, read strictly: each gives its value or the
// problem to report (naming the option).

// "U,V", both plain numbers in [0, 1].
std::optional<std::pair<double, double>> ParseProbeParameters(std::string_view text);
// "NAME[,NAME...]", each an overlay of the module; the problem in *problem.
std::optional<std::vector<std::string>> ParseOverlays(const SurfaceModule& module,
                                                      std::string_view text,
                                                      std::string* problem);
// The module's overlay names, separated by spaces.
std::string OverlayNames(const SurfaceModule& module);
