#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

#include "Picture/HandleDrag.h"

class DataHistory;
class QMouseEvent;
class TControl_Panel;
class ViewAdditions;

// A control point taken by hand on the view, by the core's rule
// (Picture/HandleDrag.h): a press near one of the data's points picks it,
// and a drag moves it, with Shift along z alone. Each motion puts the moved
// data in and redraws through Start's path; the drag is one step of the
// history. It sees the view's mouse before the turning does: a press
// away from the points, or before the first Start, is left to it.
class PointDrag : public QObject {
 public:
  PointDrag(TControl_Panel& panel, ViewAdditions& additions, DataHistory& history);

  // Told of the point picked by a press, and of the drag's end.
  void SetPickAction(std::function<void(DataCell)> action) { picked_ = std::move(action); }
  // Whether the mark stays once the button is let go (the data editor shows
  // the point's cell); by default it does not.
  void SetKeepMark(std::function<bool()> keep) { keep_mark_ = std::move(keep); }

  static constexpr int kPickRadius = HandleDrag::kPickRadius;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Press(const QMouseEvent& event);
  bool Move(const QMouseEvent& event);
  bool Release(const QMouseEvent& event);
  // Ends the drag: one step of the history, the mark gone unless kept.
  void Finish();

  TControl_Panel& panel_;
  ViewAdditions& additions_;
  DataHistory& history_;
  std::function<void(DataCell)> picked_;
  std::function<bool()> keep_mark_;
  HandleDrag drag_;
  QPoint press_pixel_;
  bool moving_ = false;
};
