#include "HelpWindow.h"

#include <QDesktopServices>
#include <QKeySequence>
#include <QShortcut>

namespace {
constexpr int kWidth = 620, kHeight = 640;
const char* const kProgramScheme = "program";
}

HelpWindow::HelpWindow(const QString& program, const QString& markdown, ProgramLink program_link)
    : markdown_(markdown), program_link_(std::move(program_link)) {
  setObjectName("HelpWindow");
  setWindowTitle(program + ": help");
  setMarkdown(markdown);
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() != kProgramScheme) {
      QDesktopServices::openUrl(url);
    } else if (program_link_) {
      program_link_(url.path());
    }
  });
  resize(kWidth, kHeight);
  auto* close_key = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(close_key, &QShortcut::activated, this, &QWidget::close);
}
