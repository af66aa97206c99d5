#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A scene file's text made ready for the JSON reader, which would take the
// last of two equal keys without a word. Walked once before it is read:
// - a key given twice in one object is a fault naming it ("view.x1: given
//   twice");
// - a number beyond the largest double is a fault naming its field
//   ("view.x1: 1e999 is beyond the largest number");
// - a number that underflows is written as 0 (-0.0 where it is negative)
//   padded with blanks, so that the reader's byte offsets still point into
//   the file as it is;
// - "-0", which the reader would take for the whole number 0, is written
//   "-0.0", so that a zero keeps its sign as every other number does.
// Text that is not JSON is left to the reader to name, unchanged from there.
struct PrecheckedJsonText {
  std::string text;
  std::string fault;  // empty: none
  std::vector<std::size_t> widened_at;  // where ".0" went in, in text's bytes

  // The byte of the file's own text that a byte of text stands for.
  std::size_t FileByte(std::size_t byte) const;
};

PrecheckedJsonText PrecheckJsonText(std::string json);
