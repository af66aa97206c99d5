#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QKeyEvent;
class QWidget;

// The view's keys work while the pointer is over it, whichever of the
// program's windows has the keyboard (the panel, the data editor, the
// construction windows), as if the view had been clicked first: the arrow
// keys always, and the view's other keys (F, Home, + and -, the shortcuts of
// its menu) unless the keyboard is in a box that takes text and the box uses
// the key itself (a letter typed, Home, its own undo).
class HoverKeys : public QObject {
 public:
  // Watches the view's pointer and the keys meant for the panel's window.
  HoverKeys(QWidget& view, QWidget& panel);

  // The keys meant for another of the program's windows too.
  void AlsoFrom(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FromOurWindow(const QWidget& widget) const;
  // Gives the key to the view: its menu's entry with that shortcut, or the
  // view's own handling of the key. False when the view has no use for it.
  bool GiveToView(const QKeyEvent& key);

  QWidget& view_;
  std::vector<QPointer<QWidget>> windows_;  // the panel first
  bool pointer_over_ = false;
};
