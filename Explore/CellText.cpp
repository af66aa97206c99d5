#include "CellText.h"

#include <cmath>

std::optional<double> CellNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

double TypedCoordinate(double value, int decimals) {
  // A finite value always reads back; the value itself stands otherwise.
  return CellNumber(QString::number(value, 'f', decimals)).value_or(value);
}
