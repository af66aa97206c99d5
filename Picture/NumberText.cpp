#include "NumberText.h"

#include <locale.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "CLocale.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Length of the digit run at text[pos].
std::size_t DigitRun(std::string_view text, std::size_t pos) {
  std::size_t end = pos;
  while (end < text.size() && IsDigit(text[end])) ++end;
  return end - pos;
}

}  // namespace

double TextToFloat(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  const std::size_t start = pos;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;

  const std::size_t whole_digits = DigitRun(text, pos);
  pos += whole_digits;
  std::size_t fraction_digits = 0;
  if (pos < text.size() && text[pos] == '.') {
    fraction_digits = DigitRun(text, pos + 1);
    if (whole_digits > 0 || fraction_digits > 0) pos += 1 + fraction_digits;
  }
  if (whole_digits == 0 && fraction_digits == 0) return 0;

  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    std::size_t exponent = pos + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const std::size_t exponent_digits = DigitRun(text, exponent);
    if (exponent_digits > 0) pos = exponent + exponent_digits;
  }

  const std::string accepted(text.substr(start, pos - start));
  return strtod_l(accepted.c_str(), nullptr, CLocale());
}

std::string FloatToFixed2(double value) {
  char buffer[400];  // the largest double has 309 digits before the dot
#if defined(__cpp_lib_to_chars)
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
  return std::string(buffer, result.ptr);
#else
  // A library without to_chars for doubles (WebAssembly's) has only the C
  // locale, so printf writes the same text.
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
#endif
}

std::optional<int> TextToWholeNumber(std::string_view text) {
  std::size_t pos = 0;
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  // from_chars takes a '-' but no '+'.
  if (pos < text.size() && text[pos] == '+') {
    ++pos;
    if (pos < text.size() && text[pos] == '-') return std::nullopt;
  }
  int value = 0;
  const char* first = text.data() + pos;
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(first, last, value);
  if (result.ec != std::errc() || result.ptr != last) return std::nullopt;
  return value;
}
