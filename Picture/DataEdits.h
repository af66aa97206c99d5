#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "surfaces/SurfaceData.h"

// What a data editor's cells and sizes mean, for the desktop's editor and the
// web page's alike: a cell is a number or changes nothing, a weight is a
// whole number in the weight spin edits' range, and a net of any size is
// resampled from the net it had.

// What a cell that is not a number says when it is pointed at.
inline constexpr const char* kNotANumberText = "not a number: this cell changes nothing";

// A cell's text as a finite number, strictly: blanks around it allowed, no
// other trailing text, no hexadecimal.
std::optional<double> CellNumber(std::string_view text);

// A weight cell's text as a weight spin edit's value: a whole number within
// its range, or nothing.
std::optional<int> WeightCell(std::string_view text);

// A cell's value as the editor holds it: the shortest text that reads back
// to the same double, as scenes write it.
std::string CellText(double value);

// The coordinate as typed with the given decimals and read back as a cell:
// a point moved by hand holds what typing its coordinates would give.
double TypedCoordinate(double value, int decimals);

// The net resampled to rows x columns by bilinear interpolation in its index
// space: the new net keeps the old one's shape and ends.
PointGrid Resampled(const PointGrid& grid, int rows, int columns);
