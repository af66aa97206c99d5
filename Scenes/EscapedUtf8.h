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
