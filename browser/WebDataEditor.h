#pragma once

#include <optional>
#include <string>

#include "WebPanel.h"

// The page's data editor, as the desktop's (Explore/DataEditor.cpp) behaves:
// a table a point table and massnet's weights; a changed cell takes effect at
// once (redrawing once Start has run), a cell that is not a number changes
// nothing; a net of any degree takes another size, resampled from the net as
// it was before its size was changed; reset gives the built-in data back.
class WebDataEditor {
 public:
  explicit WebDataEditor(WebPanel& panel) : panel_(panel) {}

  // A point's coordinate (0 x, 1 y, 2 z) typed: false if the text is not
  // a number or the cell is none (nothing changes).
  bool SetCell(int table, int row, int column, int coordinate, const std::string& text);
  // A weight typed: false if it is not a whole number in the weights' range.
  bool SetWeight(int row, int column, const std::string& text);
  // A net of any degree resized: false if the program takes one size only or
  // a size is out of range (nothing changes).
  bool Resize(int rows, int columns);
  void ResetToBuiltIn();

 private:
  WebPanel& panel_;
  // The net before its size was changed, and the net the last resize made:
  // once the net is another (a cell edited, a scene opened, a reset), the
  // next size is taken from it.
  std::optional<PointGrid> resize_source_;
  std::optional<PointGrid> resized_;
};
