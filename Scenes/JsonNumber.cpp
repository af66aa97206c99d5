#include "JsonNumber.h"

#include <cmath>

std::optional<std::string_view> NumberProblem(const nlohmann::json* value, double& out) {
  if (!value) return "missing";
  if (!value->is_number()) return "not a number";
  out = value->get<double>();
  if (!std::isfinite(out)) return "not a finite number";
  return std::nullopt;
}
