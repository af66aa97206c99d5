#pragma once

#include <QTextBrowser>

#include <functional>

// A window that shows one program's help text. A link to "program:NAME"
// asks the program to do NAME (say, show a window again); any other link
// opens outside, in the desktop's browser.
class HelpWindow : public QTextBrowser {
 public:
  using ProgramLink = std::function<void(const QString& name)>;
  HelpWindow(const QString& program, const QString& markdown, ProgramLink program_link = {});

  // The text as given, before rendering.
  const QString& Markdown() const { return markdown_; }

 private:
  QString markdown_;
  ProgramLink program_link_;
};
