#pragma once

#include <optional>
#include <vector>

#include "Graph3d/Point3D.h"

struct SurfaceModule;
struct SurfaceState;

// A cell of a program's data: a point of one of its tables.
struct DataCell {
  int grid = 0, row = 0, column = 0;
  friend bool operator==(const DataCell&, const DataCell&) = default;
};

// A point of the picture that a hand can take to move a cell of the data:
// a control point or corner (the cell itself), or a tangent's tip (the
// corner plus or minus the cell's vector).
struct DataHandle {
  DataCell cell;
  TPoint3D position;  // where the picture shows it
  // The handle moved by d moves the cell by sign * scale * d (a tip at the
  // end a vector is subtracted at moves it the other way; a point shown at
  // the cell over `scale` moves the cell `scale` times as far).
  int sign = 1;
  double scale = 1;
};

// Every point of every table of the state, in data order, shown at the
// point over `scale` (see DataHandle::scale).
std::vector<DataHandle> TableHandles(const SurfaceState& state, double scale = 1);

// The module's handles for the state, in data order: every point of every
// table, unless the module names its own (SurfaceModule::Handles).
std::vector<DataHandle> HandlesOf(const SurfaceModule& module, const SurfaceState& state);

// The handle of a cell, if the cell has one (a twist has none).
std::optional<DataHandle> HandleOfCell(const SurfaceModule& module, const SurfaceState& state,
                                       DataCell cell);
