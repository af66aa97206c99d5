#include "EdgeText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "NumberText.h"

namespace {

std::string General(double value, int digits) {
  char buffer[64];
#if defined(__cpp_lib_to_chars)
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  std::string text(buffer, result.ptr);
#else
  // A library without to_chars for doubles (WebAssembly's) has only the C
  // locale, so printf writes the same text.
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  std::string text(buffer);
#endif
  // "1e+06" -> "1e6", "1e-07" -> "1e-7": the narrow edits need every place.
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  std::size_t pos = e + 1;
  std::string exponent;
  if (text[pos] == '-') exponent = "-";
  if (text[pos] == '-' || text[pos] == '+') ++pos;
  while (pos + 1 < text.size() && text[pos] == '0') ++pos;
  return text.substr(0, e + 1) + exponent + text.substr(pos);
}

}  // namespace

std::string EdgeText(double value, int digits, EdgeRounding rounding) {
  std::string text = General(value, digits);
  const double shown = TextToFloat(text);
  const bool too_high = rounding == EdgeRounding::kDown && shown > value;
  const bool too_low = rounding == EdgeRounding::kUp && shown < value;
  if (!too_high && !too_low) return text;
  // One unit of the last digit shown further, cut again.
  const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(value))) - (digits - 1));
  return General(too_high ? shown - unit : shown + unit, digits);
}
