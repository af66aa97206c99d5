#include "HoverKeys.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "ViewInput.h"

namespace {

bool IsArrow(int key) {
  const std::optional<ViewKey> view_key = ViewInput::ViewKeyOf(key);
  return view_key == ViewKey::kLeft || view_key == ViewKey::kRight || view_key == ViewKey::kUp ||
         view_key == ViewKey::kDown;
}

// The keys the view handles itself, besides its menu's shortcuts: zoom.
bool IsZoomKey(int key) {
  const std::optional<ViewKey> view_key = ViewInput::ViewKeyOf(key);
  return view_key == ViewKey::kZoomIn || view_key == ViewKey::kZoomOut;
}

bool TakesText(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// Whether a box that takes text uses the key itself: the box is asked as
// the shortcut map asks it, before a shortcut may take the key.
bool BoxUses(QWidget* box, const QKeyEvent& key) {
  QKeyEvent asked(QEvent::ShortcutOverride, key.key(), key.modifiers(), key.text());
  asked.ignore();
  QApplication::sendEvent(box, &asked);
  return asked.isAccepted();
}

}  // namespace

HoverKeys::HoverKeys(QWidget& view, QWidget& panel) : QObject(&panel), view_(view), windows_{&panel} {
  view_.installEventFilter(this);
  qApp->installEventFilter(this);
}

void HoverKeys::AlsoFrom(QWidget& window) { windows_.emplace_back(&window); }

bool HoverKeys::FromOurWindow(const QWidget& widget) const {
  const QWidget* window = widget.window();
  for (const QPointer<QWidget>& ours : windows_)
    if (ours.data() == window) return true;
  return false;
}

bool HoverKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &view_) {
    if (event->type() == QEvent::Enter) pointer_over_ = true;
    if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) pointer_over_ = false;
    return false;
  }
  if (!pointer_over_ || event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
  auto* widget = static_cast<QWidget*>(watched);
  const auto* key = static_cast<QKeyEvent*>(event);
  if (!FromOurWindow(*widget)) return false;
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  if (IsArrow(key->key()) && modifiers == Qt::NoModifier) {
    QKeyEvent forwarded(QEvent::KeyPress, key->key(), key->modifiers());
    QApplication::sendEvent(&view_, &forwarded);
    return true;
  }
  return !(TakesText(widget) && BoxUses(widget, *key)) && GiveToView(*key);
}

bool HoverKeys::GiveToView(const QKeyEvent& key) {
  const QKeySequence pressed(key.keyCombination());
  for (QAction* action : view_.actions())
    for (const QKeySequence& shortcut : action->shortcuts())
      if (action->isEnabled() && shortcut.matches(pressed) == QKeySequence::ExactMatch) {
        action->trigger();
        return true;
      }
  if (!IsZoomKey(key.key())) return false;
  QKeyEvent forwarded(QEvent::KeyPress, key.key(), key.modifiers(), key.text());
  QApplication::sendEvent(&view_, &forwarded);
  return true;
}
