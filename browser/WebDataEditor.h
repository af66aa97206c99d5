#pragma once

#include <string>

#include "Picture/DataEditorModel.h"
#include "WebPanel.h"

// The page's data editor: the editor's model (Picture/DataEditorModel.h)
// over the page's panel. A changed cell takes effect at once (redrawing once
// Start has run); what is refused changes nothing.
class WebDataEditor {
 public:
  explicit WebDataEditor(WebPanel& panel) : panel_(panel) {}

  // A point's coordinate (0 x, 1 y, 2 z) typed: false if the text is not
  // a number or the cell is none.
  bool SetCell(int table, int row, int column, int coordinate, const std::string& text);
  // A weight typed: false if it is not a whole number in the weights' range.
  bool SetWeight(int row, int column, const std::string& text);
  // A net of any degree resized: false if the program takes one size only or
  // a size is out of range.
  bool Resize(int rows, int columns);
  void ResetToBuiltIn();

 private:
  WebPanel& panel_;
  DataEditorModel model_;
};
