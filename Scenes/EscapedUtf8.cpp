#include "EscapedUtf8.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace {

// Unicode's format characters (category Cf) below U+10000.
constexpr char32_t kFormatRanges[][2] = {
    {0x00AD, 0x00AD}, {0x0600, 0x0605}, {0x061C, 0x061C}, {0x06DD, 0x06DD}, {0x070F, 0x070F},
    {0x0890, 0x0891}, {0x08E2, 0x08E2}, {0x180E, 0x180E}, {0x200B, 0x200F}, {0x202A, 0x202E},
    {0x2060, 0x2064}, {0x2066, 0x206F}, {0xFEFF, 0xFEFF}, {0xFFF9, 0xFFFB},
};

bool Hidden(char32_t c) {
  if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;  // control characters
  if (c >= 0xD800 && c <= 0xDFFF) return true;              // a lone surrogate
  for (const auto& range : kFormatRanges)
    if (c >= range[0] && c <= range[1]) return true;
  return false;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string EscapedCodePoint(char32_t c) {
  switch (c) {
    case 0: return "\\0";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
  }
  std::string out;
  if (c < 0x10000 && Hidden(c)) {
    char text[8];
    std::snprintf(text, sizeof text, "\\u%04x", unsigned(c));
    out = text;
  } else {
    AppendUtf8(out, c);
  }
  return out;
}

std::string EscapedUtf8(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    int k = 1;
    for (; k < length && i + k < text.size() && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80; ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // A byte that starts no whole character shows as U+FFFD, as a reader
    // replacing bad UTF-8 shows it.
    if (k < length || (length == 1 && lead >= 0x80)) {
      out += EscapedCodePoint(0xFFFD);
      ++i;
      continue;
    }
    out += EscapedCodePoint(c);
    i += std::size_t(length);
  }
  return out;
}

namespace {

// Where a text of more than kShownTextMax characters is cut: the byte its
// start ends at and the byte its end begins at. Nothing for a shorter text.
std::optional<std::pair<std::size_t, std::size_t>> Cut(std::string_view text) {
  // A character starts at each byte that is no continuation byte.
  const auto starts_character = [&text](std::size_t i) {
    return (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
  };
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) characters += starts_character(i);
  if (characters <= kShownTextMax) return std::nullopt;
  constexpr std::size_t kHead = kShownTextMax / 2, kTail = kShownTextMax - kHead - 1;
  std::size_t head_end = 0;
  for (std::size_t seen = 0; head_end < text.size(); ++head_end)
    if (starts_character(head_end) && seen++ == kHead) break;
  std::size_t tail_start = text.size();
  for (std::size_t seen = 0; seen < kTail;)
    if (starts_character(--tail_start)) ++seen;
  return std::pair(head_end, tail_start);
}

const char* const kEllipsis = "\u2026";

}  // namespace

std::string ShortenedUtf8(std::string_view text) {
  const auto cut = Cut(text);
  if (!cut) return std::string(text);
  return std::string(text.substr(0, cut->first)) + kEllipsis + std::string(text.substr(cut->second));
}

// Cut before it is escaped, so that no escape is cut in two.
std::string ShownUtf8(std::string_view text) {
  const auto cut = Cut(text);
  if (!cut) return EscapedUtf8(text);
  return EscapedUtf8(text.substr(0, cut->first)) + kEllipsis + EscapedUtf8(text.substr(cut->second));
}
