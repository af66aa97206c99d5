#pragma once

#include <QTextBrowser>

// A window that shows one program's help text.
class HelpWindow : public QTextBrowser {
 public:
  HelpWindow(const QString& program, const QString& markdown);

  // The text as given, before rendering.
  const QString& Markdown() const { return markdown_; }

 private:
  QString markdown_;
};
