#pragma once

#include <functional>

#include <optional>
#include <string>
#include <vector>

#include "Graph3d/Draw3D.h"
#include "Graph3d/DrawCallObserver.h"
#include "Graph3d/PenCanvas.h"
#include "Graph3d/PictureLabel.h"
#include "Graph3d/Raster.h"
#include "ProgramTable/ProgramTable.h"
#include "ViewState.h"

// The world window and angles a picture was drawn with, and the mapping of
// model points to its pixels as far as the picture set it (zero scales: no
// window was set).
struct PictureView {
  double win_x1 = 0, win_x2 = 0, win_y1 = 0, win_y2 = 0;
  double alfa = 0, beta = 0;
  double scale_x = 0, scale_y = 0, offset_x = 0, offset_y = 0;
  TAxonMatrix axon_matrix{};
};

// A program's picture as values: the image with every line in it, the
// drawing calls that made it (the lines as data: operation, colour, pen
// width, 3-D points, part), the labels to paint over the image, and the
// floating-point fault that stopped it, if one did; the image is then as far
// as it was drawn.
struct Picture {
  Raster image;
  std::vector<DrawCall> calls;
  std::vector<PictureLabel> labels;
  std::optional<std::string> fault;
  PictureView view;
  // The shaded surface alone (with its legend), where the view asked for
  // shading: what the vector picture lays under its lines.
  std::optional<Raster> shading;
};

// The picture of a program's state seen as the view says, on a white image
// of the view window's size: the overlays under the picture, the program's
// own picture, the overlays over it. Pen lines are drawn by the pen given;
// without one the picture has its raster lines alone. Nothing is kept
// between calls. The state's data must have the program's shape and the
// overlays must be the program's (see FindOverlay).
//
// `probe_source`, where given, may hand over the probe at the view's probe
// spot for the state (null: none at hand), so that a face which works it out
// anyway for its texts does not have it worked out twice.
using ProbeSource = std::function<const ProbeResult*(const SurfaceState& state, const ProbeSpot& spot)>;
Picture DrawPicture(const ProgramRecord& program, const SurfaceState& state, const ViewState& view,
                    PenCanvas* pen, const ProbeSource& probe_source = {});

// An engine that maps model points to the pixels of a picture drawn with the
// view (PixelOf, XToPixel, YToPixel), with no image.
TDraw3D PictureMapping(const PictureView& view);
