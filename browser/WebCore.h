#pragma once

#include <optional>
#include <string>

#include "Graph3d/CorePenCanvas.h"
#include "Graph3d/Draw3D.h"
#include "WebPanel.h"
#include "programs/ProgramTable.h"

// The page's picture: the program's surface drawn from a panel state into a
// 500 x 505 raster, pen lines by the core's pen. The one place the page
// reaches the surface module's entry points.
class WebPicture {
 public:
  explicit WebPicture(const ProgramRecord& program);
  // Draws the picture; the fault's text if one stopped it (the picture then
  // stays as far as it was drawn).
  std::optional<std::string> Draw(const PanelState& state);
  const Raster& Image() const { return view_.Image(); }
  // Off: the raster lines alone, as the reference pictures keep them.
  void SetPenLines(bool on) { view_.SetPenCanvas(on ? &pen_ : nullptr); }

 private:
  const ProgramRecord& program_;
  TDraw3D view_;
  CorePenCanvas pen_{view_.Image()};
};
