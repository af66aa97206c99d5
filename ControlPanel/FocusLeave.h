#pragma once

#include <QFocusEvent>

// True when the focus moves to another control of the same window, false when
// the window itself loses activation (for example to an error box).
inline bool LeavesWithinWindow(const QFocusEvent* event) {
  return event->reason() != Qt::ActiveWindowFocusReason &&
         event->reason() != Qt::PopupFocusReason;
}
