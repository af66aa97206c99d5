#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

// A scene field's number, into out; what is wrong with it where it is no
// finite number ("missing", "not a number", "not a finite number").
std::optional<std::string_view> NumberProblem(const nlohmann::json* value, double& out);
