#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Shading/Shading.h"
#include "surfaces/DataHandles.h"
#include "surfaces/Overlay.h"
#include "surfaces/Palette.h"
#include "surfaces/PointConstruction.h"

// What the picture shows besides the program's own lines, on request: the
// construction's overlays (by name, the program's), the colours, and where
// the probe stands (the probe overlay marks nothing without it), the point
// picked.
struct Construction {
  std::vector<std::string> overlays;
  Palette palette = Palette::kDefault;
  std::optional<ProbeSpot> probe;
  // The data point taken by hand (or chosen in the data editor), marked.
  std::optional<DataCell> picked;
  // The surface shaded under the lines (or alone); none by default.
  Shading shading;
  // How a point is built, which the construction overlay draws; none by default.
  std::optional<ConstructionShown> construct;
};

// How a picture looks at its surface: the angles, the world window and the
// construction shown.
struct ViewState {
  double alfa = 0, beta = 0;  // horizontal and vertical angle, degrees
  // The world window's left, right, bottom and top edges; each picture
  // derives the top edge afresh from the others and the image's shape.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Construction construction;
};
