// F1 in the panel or the view window opens a window with the program's help,
// the text of docs/help/NAME.md and docs/help/panel.md.
#include <QApplication>
#include <QFile>
#include <QtTest/QTest>

#include <memory>

#include "ControlPanel/ControlPanel.h"
#include "Help/HelpKey.h"
#include "Help/HelpWindow.h"
#include "programs/ProgramTable.h"

namespace {

QString DocsFile(const QString& name) {
  QFile file(QStringLiteral(HELP_DIR "/") + name);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Finds the help window by the object name that the HelpWindow constructor sets. The static_cast
// relies on no other kind of top-level widget using that name. Hidden windows are skipped.
HelpWindow* OpenHelpWindow() {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == "HelpWindow" && window->isVisible())
      return static_cast<HelpWindow*>(window);
  return nullptr;
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Two rows for each program, so that the key is tried once with the panel active and once with
  // the view.
  void F1OpensTheProgramsHelp_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("in_view");
    for (const QString& program : QStringLiteral(PROGRAMS).split(',')) {
      QTest::newRow(qPrintable(program + " panel")) << program << false;
      QTest::newRow(qPrintable(program + " view")) << program << true;
    }
  }

  void F1OpensTheProgramsHelp() {
    QFETCH(QString, program);
    QFETCH(bool, in_view);
    const std::string name = program.toStdString();
    const ProgramRecord* record = FindProgram(name);
    QVERIFY(record);
    auto panel = std::make_unique<TControl_Panel>(record->settings, record->module);
    AddHelpKey(name, {panel.get(), &panel->Draw3D()});
    panel->show();
    QWidget* window = in_view ? static_cast<QWidget*>(&panel->Draw3D()) : panel.get();
    window->activateWindow();
    // Qt matches a window's shortcuts against the active window, so the key press has to wait for
    // the activation.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // A help window left open by the row before would be found after the key press and hide a key
    // that does nothing.
    QVERIFY(!OpenHelpWindow());

    QTest::keyClick(window, Qt::Key_F1);
    HelpWindow* help = OpenHelpWindow();
    QVERIFY(help);
    QVERIFY(help->windowTitle().startsWith(program));
    const QString own = DocsFile(program + ".md"), shared = DocsFile("panel.md");
    // contains() is true for an empty string, so a page that could not be read would let the next
    // two checks pass.
    QVERIFY(!own.isEmpty() && !shared.isEmpty());
    QVERIFY(help->Markdown().contains(own));
    QVERIFY(help->Markdown().contains(shared));
    // What is shown is that text, rendered: its first line, for one.
    QVERIFY(help->toPlainText().contains(own.section('\n', 0, 0)));
  }
};

QTEST_MAIN(HelpWindowTest)
#include "HelpWindowTest.moc"
