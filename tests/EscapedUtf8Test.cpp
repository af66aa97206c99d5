// The escaping of a file's text in messages, without Qt, against Qt's own
// account of every character of the Basic Multilingual Plane: a control or
// format character or a lone surrogate is escaped, any other shown as it is.
#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "Scenes/EscapedText.h"
#include "Scenes/EscapedUtf8.h"
#include "Scenes/SceneFormat.h"

namespace {

TEST(EscapedUtf8Test, EscapesExactlyWhatQtCallsControlFormatOrSurrogate) {
  int escaped = 0;
  for (char32_t c = 0; c < 0x10000; ++c) {
    const QChar q{char16_t(c)};
    const bool hidden = q.category() == QChar::Other_Control || q.category() == QChar::Other_Format ||
                        q.isSurrogate() || c == '\\';
    const std::string shown = EscapedCodePoint(c);
    EXPECT_EQ(shown[0] == '\\', hidden) << std::hex << unsigned(c) << ": " << shown;
    escaped += hidden;
  }
  EXPECT_GT(escaped, 2048 + 65);  // the surrogates and the control characters at least
}

TEST(EscapedUtf8Test, AUtf8TextIsShownAsItsQtTextIs) {
  const char* const texts[] = {"fournet", "a\\b", "one\ntwo\r\t", "\x1b[31m", "\x7f",
                               "\xe2\x80\xae" "gnp", "\xc3\xa9t\xc3\xa9 \xf0\x9f\x98\x80", "\xc2\xad"};
  for (const char* text : texts)
    EXPECT_EQ(EscapedUtf8(text), EscapedText(QString::fromUtf8(text)).toStdString()) << text;
  EXPECT_EQ(EscapedUtf8(std::string("a\0b", 3)), "a\\0b");
  EXPECT_EQ(EscapedUtf8("\xff" "a"), "\xef\xbf\xbd" "a");  // a byte that starts no character
}

}  // namespace

namespace {

// Text that is not JSON: the reader's account quotes the file where it
// stopped, and that quote is escaped as every text from a file is.
TEST(SceneNotJsonTest, TheReadersQuoteOfTheFileIsEscaped) {
  std::string error;
  EXPECT_FALSE(ReadSceneText("{\"program\": \"four\xe2\x80\xae" "net", *FindProgram("fournet"), &error));
  EXPECT_EQ(error.rfind("not JSON: ", 0), 0u) << error;
  EXPECT_NE(error.find("four\\u202enet"), std::string::npos) << error;
  EXPECT_EQ(error.find("\xe2\x80\xae"), std::string::npos) << error;
  EXPECT_NE(error.find(" at byte "), std::string::npos) << error;
}

}  // namespace

namespace {

// At most 100 characters, whole ones: 50 from the start, "…", 49 from the end.
TEST(ShortenedUtf8Test, KeepsTheStartAndTheEndOfALongText) {
  const std::string ellipsis = "\xe2\x80\xa6", e = "\xc3\xa9", smile = "\xf0\x9f\x98\x80";
  const std::string bold_start = "<b", bold_end = ">";
  auto times = [](const std::string& text, int n) {
    std::string out;
    for (int k = 0; k < n; ++k) out += text;
    return out;
  };
  const struct {
    std::string text, shown;
  } cases[] = {
      {"", ""},
      {times("a", 100), times("a", 100)},
      {times("a", 101), times("a", 50) + ellipsis + times("a", 49)},
      {times(e, 100), times(e, 100)},
      {times(e, 60) + times(smile, 60), times(e, 50) + ellipsis + times(smile, 49)},
      {times("<b>", 40), times("<b>", 16) + bold_start + ellipsis + bold_end + times("<b>", 16)},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenedUtf8(c.text), c.shown) << c.text;
  EXPECT_EQ(ShownUtf8(times("\n", 101)), times("\\n", 50) + ellipsis + times("\\n", 49));
}

}  // namespace
