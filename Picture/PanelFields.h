#pragma once

#include <string>

// The panel's fields, numbered as both faces number them: the window edits,
// the angle spin edits and the 4 x 4 weight spin edits ([row][column]).
enum PanelField : int {
  kFieldX1,
  kFieldX2,
  kFieldY1,
  kFieldY2,
  kFieldAlfa,
  kFieldBeta,
  kFieldFirstWeight,
  kFieldCount = kFieldFirstWeight + 16,
};

constexpr bool IsPanelField(int field) { return field >= 0 && field < kFieldCount; }
constexpr bool IsSpinField(int field) { return field >= kFieldAlfa && field < kFieldCount; }
constexpr bool IsWeightField(int field) { return field >= kFieldFirstWeight && field < kFieldCount; }
// The three edits a student types the world window into (the top edge is derived).
constexpr bool IsWindowEdit(int field) { return field >= kFieldX1 && field <= kFieldY1; }
constexpr int WeightField(int row, int column) { return kFieldFirstWeight + 4 * row + column; }

// A spin edit's range and the step of its arrows.
struct SpinLimits {
  int min, max, increment;
};
// The limits of a spin field (the angles' or the weights').
SpinLimits FieldLimits(int field);

// A field's accessible name: "x1", "Horizont. angle", "m03".
std::string FieldName(int field);
