#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decimal text to float, never reporting an error: optional leading blanks
// and sign, digits with an optional dot and fraction, an optional exponent.
// Reading stops at the first character that does not fit; a text with no
// digits there gives 0. Independent of the process locale.
double TextToFloat(std::string_view text);

// Fixed-point text with exactly two decimals after a dot: 408 -> "408.00".
std::string FloatToFixed2(double value);

// The whole number a spin edit's text stands for (leading blanks, optional
// sign, digits, nothing after), or nothing if it is none or exceeds 32 bits.
std::optional<int> TextToWholeNumber(std::string_view text);
