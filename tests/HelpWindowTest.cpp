// F1 in the panel or the view window opens a window with the program's help,
// the text of docs/help/NAME.md and docs/help/panel.md.
#include <QApplication>
#include <QFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ControlPanel/ControlPanel.h"
#include "Help/HelpKey.h"
#include "Help/HelpWindow.h"
#include "ProgramPrinter.h"

namespace {

// A file that can't be opened gives an empty string, which the caller has to rule out.
QString DocsFile(const QString& name) {
  QFile file(QStringLiteral(HELP_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Finds the window by object name among the visible top-level widgets, so a closed one doesn't
// count. The cast is unchecked and relies on that name belonging to a HelpWindow alone.
HelpWindow* OpenHelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "HelpWindow" && window->isVisible())
      return static_cast<HelpWindow*>(window);
  return nullptr;
}

class HelpWindowTest : public testing::TestWithParam<std::tuple<ProgramRecord, bool>> {};

TEST_P(HelpWindowTest, F1OpensTheProgramsHelp) {
  const auto& [program, in_view] = GetParam();
  const std::string name(program.name);
  auto panel = std::make_unique<TControl_Panel>(program);
  AddHelpKey(name, {panel.get(), &panel->Draw3D()});
  panel->show();
  // The second parameter picks which of the two windows gets the key press; both were given to
  // AddHelpKey above.
  QWidget* window = in_view ? static_cast<QWidget*>(&panel->Draw3D()) : panel.get();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  // With no help window open beforehand, the one found after F1 must come from this key press.
  ASSERT_FALSE(OpenHelpWindow());

  QTest::keyClick(window, Qt::Key_F1);
  HelpWindow* help = OpenHelpWindow();
  ASSERT_TRUE(help);
  EXPECT_TRUE(help->windowTitle().startsWith(QString::fromStdString(name)));
  const QString own = DocsFile(QString::fromStdString(name) + ".md"), shared = DocsFile("panel.md");
  // Every string contains the empty string, so without this check a missing page would pass the
  // comparisons below.
  ASSERT_FALSE(own.isEmpty() || shared.isEmpty());
  EXPECT_TRUE(help->Markdown().contains(own));
  EXPECT_TRUE(help->Markdown().contains(shared));
  // What is shown is that text, rendered: its first line, for one.
  EXPECT_TRUE(help->toPlainText().contains(own.section('\n', 0, 0)));
  // A help window left visible would fail the next case's check that none is open.
  help->close();
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpWindowTest,
                         testing::Combine(testing::ValuesIn(AllPrograms()), testing::Bool()),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "_view" : "_panel");
                         });

}  // namespace
