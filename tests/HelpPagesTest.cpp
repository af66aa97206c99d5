// Each program's help page says what the program teaches; the README's
// section of the program shows its reference picture and links the page, the
// one text of it.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <string>

#include "ProgramPrinter.h"

namespace {

QString Read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString HelpPage(const QString& name) { return Read(QStringLiteral(HELP_DIR "/") + name + ".md"); }

QString Name(const ProgramRecord& program) { return QString::fromStdString(std::string(program.name)); }

// From the program's heading ("### NAME: ...") to the next heading.
QString ReadmeSection(const QString& readme, const QString& program) {
  const qsizetype start = readme.indexOf("\n### " + program + ":");
  if (start < 0) return {};
  const qsizetype end = readme.indexOf(QRegularExpression("\n##+ "), start + 1);
  return readme.mid(start, end < 0 ? -1 : end - start);
}

class HelpPageTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(HelpPageTest, PageHasEveryPart) {
  const QString page = HelpPage(Name(GetParam()));
  ASSERT_FALSE(page.isEmpty());
  // The first line is the one-line summary the menu entry shows.
  const QString summary = page.section('\n', 0, 0);
  EXPECT_TRUE(summary.endsWith('.') && summary.size() <= 100 && page.section('\n', 1, 1).isEmpty());
  for (const char* part : {"**What it teaches.**", "**Formula.**", "**Colours.**", "**Try.**"})
    EXPECT_TRUE(page.contains(part)) << part;
}

TEST_P(HelpPageTest, ReadmeSectionLinksThePageAndShowsThePicture) {
  const QString program = Name(GetParam());
  const QString section = ReadmeSection(Read(README_PATH), program);
  ASSERT_FALSE(section.isEmpty()) << "no README section";
  EXPECT_TRUE(section.contains("](docs/help/" + program + ".md)"));
  EXPECT_TRUE(section.contains("](tests/golden/" + program + ".png)"));
}

INSTANTIATE_TEST_SUITE_P(Programs, HelpPageTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SharedHelpPageTest, ExplainsThePanelAndTheReadmeLinksIt) {
  const QString page = HelpPage("panel");
  for (const char* fact : {"Start comes first", "1 to 89", "world coordinates", "y2",
                           "aspect ratio", "F1"})
    EXPECT_TRUE(page.contains(fact)) << fact;
  EXPECT_TRUE(Read(README_PATH).contains("](docs/help/panel.md)"));
}

}  // namespace
