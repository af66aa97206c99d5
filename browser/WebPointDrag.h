#pragma once

#include <optional>

#include "Picture/HandleDrag.h"
#include "WebConstruction.h"
#include "WebHistory.h"
#include "WebPanel.h"

// A control point taken by hand on the page's picture, as the desktop view
// takes one (Explore/PointDrag.cpp), by the same rule (Picture/HandleDrag.h):
// it sees a press before the turning does; a press away from the points, or
// before Start, is left to the turning. The point taken is marked, and the
// mark stays (the page's data editor, always on show, selects its cell); a
// drag is one step of the history.
class WebPointDrag {
 public:
  WebPointDrag(WebPanel& panel, WebHistory& history) : panel_(panel), history_(history) {}

  // A press at a pixel: true if it took a point (marked in `construction`).
  bool Press(double x, double y, WebConstruction& construction);
  bool Held() const { return drag_.Held(); }
  // A motion of the pointer while a point is held: the point moved (along
  // z alone if asked), redrawn; false if it did not move (below a drag's
  // distance, or no place for it).
  bool Move(double x, double y, bool along_z);
  // The drag's end: one step of the history. The cell the drag held.
  DataCell Release();

 private:
  WebPanel& panel_;
  WebHistory& history_;
  HandleDrag drag_;
  int press_x_ = 0, press_y_ = 0;
  bool moving_ = false;
};
