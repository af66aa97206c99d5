#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class TControl_Panel;

// Where "Tidy windows" puts the two windows (outer frames, screen pixels):
// the panel beside the view, tops level, a small gap between: to the view's
// right if it fits the screen's free area, else to its left, else the view
// moves to the area's left edge to make room; on a screen too narrow for
// both, the panel goes to the view's right all the same.
struct TidyPlaces {
  QPoint view, panel;  // the frames' top-left corners
};
TidyPlaces TidyPlacesFor(const QRect& view_frame, const QSize& panel_frame, const QRect& screen);

inline constexpr int kTidyGap = 8;  // pixels between the two frames

// Puts the panel beside the view as TidyPlacesFor says.
void TidyWindows(TControl_Panel& panel);

// The help text's link that shows the view window: program:show-view.
inline constexpr const char* kShowViewLink = "show-view";

// Shows the view window again, after it was closed, and brings it to the
// front.
void ShowViewWindow(TControl_Panel& panel);
