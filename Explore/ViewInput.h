#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class TControl_Panel;

// The mouse, wheel and keys on the view window, turned into the calls the
// panel's own controls make: a drag turns the angle spin edits, the wheel
// and + / - zoom the window edits about a point, the arrow keys turn by one
// degree. Before the first Start there is nothing to turn: the view says so
// and nothing changes.
class ViewInput : public QObject {
 public:
  explicit ViewInput(TControl_Panel& panel);

  // A press and release without motion, at that pixel of the view.
  void SetClickAction(std::function<void(QPoint)> action) { click_ = std::move(action); }
  // Told true when a drag starts turning the view, false when it ends.
  void SetMovingAction(std::function<void(bool)> action) { moving_ = std::move(action); }

  static const char* const kStartFirst;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool MousePress(const QMouseEvent& event);
  bool MouseMove(const QMouseEvent& event);
  bool MouseRelease(const QMouseEvent& event);
  bool Wheel(const QWheelEvent& event);
  bool Key(const QKeyEvent& event);
  // Whether there is a picture to change; if not, says that Start comes first.
  bool HasPicture(QPoint where);
  void Zoom(QPointF pixel, double factor);
  void TurnBy(int alfa, int beta);

  TControl_Panel& panel_;
  std::function<void(QPoint)> click_;
  std::function<void(bool)> moving_;
  bool pressed_ = false, dragging_ = false, refused_drag_ = false;
  QPoint press_pixel_;
  int press_alfa_ = 0, press_beta_ = 0;
};
