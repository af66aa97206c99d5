#pragma once

#include <cstdint>

// The page's entry points, called from JavaScript (cwrap): one program's
// panel and picture at a time. Texts are UTF-8; a returned text stays valid
// until the next call. Fields are numbered as in WebPanel.h.
extern "C" {
// The programs and their panels' design values, as a JSON array.
const char* web_programs();
// Opens the named program's panel, as the program starts; 0 if there is none.
int web_open(const char* name);
// The message for a program asked for that there is none of.
const char* web_unknown_program(const char* name);
// The most characters a typed text holds; the page cuts a longer one.
int web_longest_text();
// A name as the core's messages show it (OpenProgram.h's ShownName).
const char* web_shown_name(const char* name);
// Whether the last action drew, and the text of the fault it met ("" if none).
int web_drew();
const char* web_fault();
// Off: the raster lines alone, as the reference pictures keep them.
void web_set_pen_lines(int on);
// The picture as RGBA bytes, rows top to bottom, width x height.
int web_width();
int web_height();
const std::uint8_t* web_pixels();
}
