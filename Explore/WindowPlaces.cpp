#include "WindowPlaces.h"

#include <QScreen>

#include "ControlPanel/ControlPanel.h"

TidyPlaces TidyPlacesFor(const QRect& view_frame, const QSize& panel_frame, const QRect& screen) {
  const int top = view_frame.top();
  const int right_of_view = view_frame.right() + 1 + kTidyGap;
  if (right_of_view + panel_frame.width() <= screen.right() + 1)
    return {view_frame.topLeft(), {right_of_view, top}};
  const int left_of_view = view_frame.left() - kTidyGap - panel_frame.width();
  if (left_of_view >= screen.left()) return {view_frame.topLeft(), {left_of_view, top}};
  if (view_frame.width() + kTidyGap + panel_frame.width() <= screen.width()) {
    const QPoint view{screen.left(), top};
    return {view, {view.x() + view_frame.width() + kTidyGap, top}};
  }
  return {view_frame.topLeft(), {right_of_view, top}};
}

void TidyWindows(TControl_Panel& panel) {
  QWidget& view = panel.Draw3D();
  const QScreen* screen = view.screen();
  if (!screen) return;
  const TidyPlaces places =
      TidyPlacesFor(view.frameGeometry(), panel.frameGeometry().size(), screen->availableGeometry());
  view.move(places.view);  // move() places the frame's top-left corner
  panel.move(places.panel);
  view.raise();
  panel.raise();
}

void ShowViewWindow(TControl_Panel& panel) {
  QWidget& view = panel.Draw3D();
  view.show();
  view.raise();
  view.activateWindow();
}
