#pragma once

#include <QObject>

class QWidget;

// The arrow keys turn the view while the pointer is over it, whichever of
// the program's windows has the keyboard: a key the panel would get goes to
// the view instead, as if the view had been clicked first.
class HoverKeys : public QObject {
 public:
  // Watches the view's pointer and the keys meant for the panel's window.
  HoverKeys(QWidget& view, QWidget& panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& view_;
  QWidget& panel_;
  bool pointer_over_ = false;
};
