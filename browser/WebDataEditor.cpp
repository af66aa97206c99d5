#include "WebDataEditor.h"

bool WebDataEditor::SetCell(int table, int row, int column, int coordinate, const std::string& text) {
  std::optional<SurfaceData> typed = model_.WithCell(panel_.Data(), table, row, column, coordinate, text);
  return typed && panel_.SetData(std::move(*typed));
}

bool WebDataEditor::SetWeight(int row, int column, const std::string& text) {
  if (!panel_.Program().settings.weight_grid) return false;
  const std::optional<int> value = DataEditorModel::Weight(row, column, text);
  if (!value) return false;
  panel_.SetWeight(row, column, *value);
  return true;
}

bool WebDataEditor::Resize(int rows, int columns) {
  if (!panel_.Program().module.any_degree) return false;
  std::optional<SurfaceData> resized = model_.Resized(panel_.Data(), rows, columns);
  return resized && panel_.SetData(std::move(*resized));
}

void WebDataEditor::ResetToBuiltIn() { panel_.SetData(panel_.Program().module.BuiltInData()); }
