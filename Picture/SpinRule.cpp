#include "SpinRule.h"

#include <algorithm>

#include "NumberText.h"

int SpinValue(const std::string& text, int min_value) {
  return TextToWholeNumber(text).value_or(min_value);
}

std::string SpinText(long long value, const SpinLimits& limits) {
  return std::to_string(std::clamp<long long>(value, limits.min, limits.max));
}

std::string SteppedSpinText(const std::string& text, const SpinLimits& limits, int steps) {
  return SpinText(SpinValue(text, limits.min) + static_cast<long long>(steps) * limits.increment, limits);
}

std::string LeftSpinText(const std::string& text, const SpinLimits& limits) {
  return SpinText(SpinValue(text, limits.min), limits);
}
