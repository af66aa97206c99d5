#pragma once

// The page's entry points for what assistive technology is told of the open
// program (cwrap): texts are UTF-8, valid until the next call returning one.
extern "C" {
// The picture in words, as it is drawn now; "" with no program.
const char* web_picture_words();
// A slider's value as it is announced: "u = 0.601".
const char* web_parameter_words(const char* name, double value);
}
