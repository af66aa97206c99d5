#include "Picture/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct TextCase {
  std::string text;
  double want;
};

const TextCase kTextCases[] = {
    {"12", 12},          {"  -3.5", -3.5},      {"+4", 4},          {"1e3", 1000},
    {"1.5E-2", 0.015},   {"406", 406},          {"abc", 0},         {"", 0},
    {"   ", 0},          {"12abc", 12},         {"12.5x", 12.5},    {"1e", 1},
    {"1e+", 1},          {"-", 0},              {".", 0},           {".5", 0.5},
    {"5.", 5},           {"1,5", 1},            {"1 2", 1},         {"nan", 0},
    {"inf", 0},          {"-x1", 0},            {"1e400", HUGE_VAL}, {"-1e400", -HUGE_VAL},
    {std::string("7\0" "8", 3), 7},             {"\xC3\xA9" "5", 0}, {"0x10", 0},
    {std::string(500, '9'), HUGE_VAL},          {"0.1", 0.1},
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class TextToFloatTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToFloatTest, ReadsTheAcceptedPrefix) {
  EXPECT_EQ(TextToFloat(GetParam().text), GetParam().want);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextToFloatTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(TextToFloatTest, TinyValuesUnderflowToSignedZero) {
  const double value = TextToFloat("-1e-400");
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(std::signbit(value));
}

TEST(FloatToFixed2Test, TwoDecimalsAfterADot) {
  EXPECT_EQ(FloatToFixed2(408), "408.00");
  EXPECT_EQ(FloatToFixed2(1.02), "1.02");
  EXPECT_EQ(FloatToFixed2(0), "0.00");
  EXPECT_EQ(FloatToFixed2(-3.14159), "-3.14");
  EXPECT_EQ(FloatToFixed2(2.675), "2.67");  // 2.675 is stored just below
  EXPECT_EQ(FloatToFixed2(1e20), "100000000000000000000.00");
  EXPECT_EQ(FloatToFixed2(-1.7976931348623157e308).size(), 313u);
}

TEST(TextToWholeNumberTest, SpinEditTexts) {
  EXPECT_EQ(TextToWholeNumber("30"), 30);
  EXPECT_EQ(TextToWholeNumber(" 7"), 7);
  EXPECT_EQ(TextToWholeNumber("+5"), 5);
  EXPECT_EQ(TextToWholeNumber("-5"), -5);
  EXPECT_EQ(TextToWholeNumber("0"), 0);
  EXPECT_EQ(TextToWholeNumber("2147483647"), 2147483647);
  for (const char* bad : {"", " ", "abc", "5x", "5 ", "+-5", "--5", "1.5", "2147483648", "-"})
    EXPECT_FALSE(TextToWholeNumber(bad).has_value()) << '"' << bad << '"';
}

}  // namespace
