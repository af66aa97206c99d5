#pragma once

#include <string>

// A scene file's text made ready for the JSON reader, which would take the
// last of two equal keys without a word. Walked once before it is read:
// - a key given twice in one object is a fault naming it ("view.x1: given
//   twice");
// - a number beyond the largest double is a fault naming its field
//   ("view.x1: 1e999 is beyond the largest number");
// - a number that underflows is written as 0 padded with blanks, so that
//   the reader's byte offsets still point into the file as it is (a zero
//   keeps no sign: -1e-400 reads as 0, as -0 does).
// Text that is not JSON is left to the reader to name, unchanged from there.
struct PrecheckedJsonText {
  std::string text;
  std::string fault;  // empty: none
};

PrecheckedJsonText PrecheckJsonText(std::string json);
