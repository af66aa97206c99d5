#pragma once

#include <string>
#include <string_view>

#include "WebPanel.h"

// The picture in words, for whoever cannot see it: the program, the angles,
// the world window, what the construction adds and where the probe stands
// (with its point), or why there is no picture yet. It follows every redraw.
std::string PictureWords(const WebPanel& panel);

// A parameter as a slider announces it: "u = 0.601".
std::string ParameterWords(std::string_view name, double value);
