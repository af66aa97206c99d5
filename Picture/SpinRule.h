#pragma once

#include <string>

#include "PanelFields.h"

// What a spin edit does with its text. Its value is the whole number the
// text shows, passed on unchanged while the student types (even out of
// range); a text that is no whole number reads as the minimum. The arrows
// add or take the increment and stop at the range's ends; leaving the edit
// pulls the text back into the range.

// The whole number a spin edit's text stands for: a text that is none reads
// as the edit's minimum.
int SpinValue(const std::string& text, int min_value);
// The text of a value, clamped to the range.
std::string SpinText(long long value, const SpinLimits& limits);
// The text after `steps` arrow presses (negative: down).
std::string SteppedSpinText(const std::string& text, const SpinLimits& limits, int steps);
// The text once the edit is left.
std::string LeftSpinText(const std::string& text, const SpinLimits& limits);

// Page Up and Page Down step this many increments.
inline constexpr int kPageSteps = 10;
// A held arrow steps once, then again after the delay and at every interval.
inline constexpr int kArrowRepeatDelayMs = 300, kArrowRepeatIntervalMs = 100;
