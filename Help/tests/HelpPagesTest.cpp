// Each program's help page says what the program teaches, and the README
// holds every page word for word in the program's section, so that the two
// cannot drift apart.
#include <QFile>
#include <QRegularExpression>
#include <QtTest/QTest>

namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString HelpPage(const QString& name) { return Read(QStringLiteral(HELP_DIR "/") + name + ".md"); }

// From the program's heading ("### NAME: ...") to the next heading.
QString ReadmeSection(const QString& readme, const QString& program) {
  const qsizetype start = readme.indexOf("\n### " + program + ":");
  if (start < 0) return {};
  const qsizetype end = readme.indexOf(QRegularExpression("\n##+ "), start + 1);
  return readme.mid(start, end < 0 ? -1 : end - start);
}

void AddProgramRows() {
  QTest::addColumn<QString>("program");
  for (const QString& program : QStringLiteral(PROGRAMS).split(','))
    QTest::newRow(qPrintable(program)) << program;
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

 private slots:
  void PageHasEveryPart_data() { AddProgramRows(); }
  void PageHasEveryPart() {
    QFETCH(QString, program);
    const QString page = HelpPage(program);
    QVERIFY(!page.isEmpty());
    // The first line is the one-line summary the menu entry shows.
    const QString summary = page.section('\n', 0, 0);
    QVERIFY(summary.endsWith('.') && summary.size() <= 100 && page.section('\n', 1, 1).isEmpty());
    for (const char* part : {"**What it teaches.**", "**Formula.**", "**Colours.**", "**Try.**"})
      QVERIFY2(page.contains(part), part);
  }

  void SharedPageExplainsThePanel() {
    const QString page = HelpPage("panel");
    for (const char* fact : {"Start comes first", "1 to 89", "world coordinates", "y2",
                             "aspect ratio", "F1"})
      QVERIFY2(page.contains(fact), fact);
  }

  void ReadmeSectionHoldsThePage_data() { AddProgramRows(); }
  void ReadmeSectionHoldsThePage() {
    QFETCH(QString, program);
    const QString section = ReadmeSection(Read(README_PATH), program);
    QVERIFY2(!section.isEmpty(), "no README section");
    QVERIFY(section.contains(HelpPage(program)));
    QVERIFY(section.contains("](docs/" + program + ".png)"));
  }

  void ReadmeHoldsTheSharedPage() { QVERIFY(Read(README_PATH).contains(HelpPage("panel"))); }
};

QTEST_GUILESS_MAIN(HelpPagesTest)
#include "HelpPagesTest.moc"
