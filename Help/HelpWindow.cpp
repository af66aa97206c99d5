/*
 * A text browser that renders the Markdown given and keeps the source beside it, with Escape as a
 * closing key.
 */
#include "HelpWindow.h"

#include <QKeySequence>
#include <QShortcut>

namespace {
constexpr int kWidth = 620, kHeight = 640;
}

HelpWindow::HelpWindow(const QString& program, const QString& markdown) : markdown_(markdown) {
  setObjectName("HelpWindow");
  setWindowTitle(program + ": help");
  setMarkdown(markdown);
  setOpenExternalLinks(true);
  resize(kWidth, kHeight);
  // The shortcut is a child of the window and is deleted with it.
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}
