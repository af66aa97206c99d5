#pragma once

#include <string>
#include <string_view>

// A text from a file, made safe to show whole in a message: a NUL as \0, a
// backslash as \\, a line break or tab as \n, \r, \t, and any other control
// or invisible formatting character of the Basic Multilingual Plane (a
// right-to-left override, say) or a lone surrogate as \uXXXX. Without this,
// a NUL would end the message where it stands.

// One character (a lone surrogate's value included) as it is shown, UTF-8.
std::string EscapedCodePoint(char32_t c);

// A UTF-8 text as it is shown.
std::string EscapedUtf8(std::string_view text);

// The most characters of a text from outside that a message shows: a scene's
// field of 900 KB would otherwise make a line nobody reads, and a box that
// takes minutes to lay out.
inline constexpr std::size_t kShownTextMax = 100;

// A UTF-8 text cut to a readable length for a message: one of more than
// kShownTextMax characters as its start, "…" and its end, kShownTextMax in
// all; a shorter one as it is. Whole characters only.
std::string ShortenedUtf8(std::string_view text);

// A text from outside as every message shows it: shortened, then escaped
// (at most kShownTextMax of its characters).
std::string ShownUtf8(std::string_view text);
