#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The view's keys work while the pointer is over it, whichever of the
// program's windows has the keyboard, as if the view had been clicked
// first: the arrow keys always, and the view's other keys (F, Home, + and -,
// the shortcuts of its menu) unless the panel's keyboard is in a box that
// takes text, where they are typed.
class HoverKeys : public QObject {
 public:
  // Watches the view's pointer and the keys meant for the panel's window.
  HoverKeys(QWidget& view, QWidget& panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Gives the key to the view: its menu's entry with that shortcut, or the
  // view's own handling of the key. False when the view has no use for it.
  bool GiveToView(const QKeyEvent& key);

  QWidget& view_;
  QWidget& panel_;
  bool pointer_over_ = false;
};
