#include "HoverKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {
bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}
}  // namespace

HoverKeys::HoverKeys(QWidget& view, QWidget& panel) : QObject(&panel), view_(view), panel_(panel) {
  view_.installEventFilter(this);
  qApp->installEventFilter(this);
}

bool HoverKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view_) {
    if (event->type() == QEvent::Enter) pointer_over_ = true;
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) pointer_over_ = false;
    return false;
  }
  if (!pointer_over_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  const auto* widget = static_cast<QWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (widget->window() != &panel_ || !IsArrow(key->key()) ||
      (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
  QApplication::sendEvent(&view_, &forwarded);
  return true;
}
