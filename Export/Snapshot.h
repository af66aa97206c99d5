#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

#include "Graph3d/DrawCallObserver.h"
#include "Graph3d/PictureLabel.h"
#include "Picture/Picture.h"
#include "ProgramTable/ProgramTable.h"
#include "surfaces/Palette.h"
#include "surfaces/PointConstruction.h"
#include "surfaces/Seam.h"

// What to type into the panel before Start; unset fields keep the defaults.
struct WeightInput {
  int row, column;  // which weight spin edit
  QString text;
};

struct SnapshotInput {
  std::optional<QString> alfa, beta;  // spin edit texts
  std::optional<QString> x1, x2, y1;  // window edit texts
  std::vector<WeightInput> weights;   // weight spin edit texts, in order
  std::optional<SurfaceData> data;    // the program's data, of its built-in shape
  bool pen_lines = true;              // false: the picture's raster lines alone
  bool core_pen = false;              // the pen lines drawn by the core's pen, not Qt's
  // The construction: overlays by name (the program's), the palette, where
  // the probe stands (the probe overlay's point, and what Snapshot::probe
  // tells), the join broken, the seam inspected.
  std::vector<std::string> overlays;
  Palette palette = Palette::kDefault;
  std::optional<ProbeSpot> probe;
  bool join_broken = false;
  bool seam = false;
  std::optional<ConstructSpot> construct;  // how the point there is built
  // A scene's construction, its order and level, drawn at the probe's spot
  // (not printed); --construct's wins.
  std::optional<ConstructionShown> scene_construction;
  Shading shading;  // the surface shaded under the lines; none by default
};

struct Snapshot {
  QImage image;                      // the view's picture after Start, labels painted
  std::vector<DrawCall> calls;       // the surface module's drawing calls
  std::optional<QString> fault;      // the floating-point error, if one stopped it
  PictureView view;
  std::vector<PictureLabel> labels;  // the overlays' text, painted over the image
  std::optional<ProbeResult> probe;  // at input.probe, unless a fault stopped it
  std::optional<SeamReport> seam;    // with input.seam
  std::optional<PointConstruction> construction;  // with input.construct
  std::optional<Raster> shading;     // the shaded surface alone, with input.shading
};

// The picture Start draws from the panel's controls typed as the input says,
// through the same pipeline, with Qt's pen. Needs a QGuiApplication. Weights
// for a program without weight spin edits are ignored; data of another shape
// than the program's, an overlay it does not have, or a seam or broken join
// for a program of one patch is a caller's error (std::invalid_argument).
Snapshot TakeSnapshot(const ProgramRecord& program, const SnapshotInput& input);

// A picture as the renderer writes it: the image with its labels painted.
Snapshot SnapshotOf(Picture picture);
