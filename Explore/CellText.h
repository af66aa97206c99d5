#pragma once

#include <QString>

#include <optional>

// How the data editor reads a typed cell, and the text a point taken by hand
// is typed with: a dragged point's data is what typing its coordinates gives.

// A cell's text as a finite number, strictly: no blanks, no trailing text.
std::optional<double> CellNumber(const QString& text);

// The coordinate as typed with the given decimals and read back as a cell.
double TypedCoordinate(double value, int decimals);
