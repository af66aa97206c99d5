#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

#include "Picture/ViewGestures.h"

class DataHistory;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class TControl_Panel;
class ViewAdditions;

// The mouse, wheel and keys on the view window, given to the gestures'
// model (Picture/ViewGestures.h) over the panel, the view's additions (the
// point marked, the coarse shading of a drag) and the undo history: a press
// near a data point takes it and a drag moves it (with Shift along z),
// elsewhere a drag turns the view; the wheel and + / - zoom, the arrow keys
// turn. Where the model says Start comes first, the view says so.
class ViewInput : public QObject, private GestureView {
 public:
  ViewInput(TControl_Panel& panel, ViewAdditions& additions, DataHistory& history);

  // A press and release without motion, at that pixel of the view.
  void SetClickAction(std::function<void(QPoint)> action) { click_ = std::move(action); }
  // Told of the point a press took, and of the point a release let go.
  void SetPickAction(std::function<void(DataCell)> action) { picked_ = std::move(action); }
  // Whether the mark stays once the button is let go (the data editor shows
  // the point's cell); by default it does not.
  void SetKeepMark(std::function<bool()> keep) { keep_mark_ = std::move(keep); }

  // A key of the view's menu (Home, Fit): as the view's own keys, what the
  // gestures' model does with it; the note that Start comes first if so.
  void MenuKey(ViewKey key);

  // The view's key a Qt key stands for; none for a key the view has no use for.
  static std::optional<ViewKey> ViewKeyOf(int qt_key);

  static const char* const kStartFirst;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MousePress(const QMouseEvent& event);
  bool MouseMove(const QMouseEvent& event);
  bool MouseRelease(const QMouseEvent& event);
  bool Wheel(const QWheelEvent& event);
  bool Key(const QKeyEvent& event);
  // Shows what the gesture did: the note that Start comes first (at `where`),
  // a click, a point taken or let go.
  void Show(GestureOutcome outcome, QPoint where);

  bool Started() const override;
  Angles Now() const override;
  void TurnTo(Angles angles) override;
  const Picture& Shown() const override;
  SurfaceState State() const override;
  ViewState View() const override;
  const ProgramRecord& Program() const override;
  Size ImageSize() const override;
  bool ShowWindow(const WindowEdges& edges, bool outward) override;
  void ResetView() override;
  void Moving(bool moving) override;
  bool PointsTakable() const override;
  void PutData(SurfaceData data) override;
  void Mark(std::optional<DataCell> cell) override;
  bool KeepsMark() const override { return keep_mark_ && keep_mark_(); }
  void BeginStep() override;
  void EndStep(const char* what) override;

  TControl_Panel& panel_;
  ViewAdditions& additions_;
  DataHistory& history_;
  std::function<void(QPoint)> click_;
  std::function<void(DataCell)> picked_;
  std::function<bool()> keep_mark_;
  ViewGestures gestures_{*this};
};
