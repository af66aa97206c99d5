// Randomised properties with a fixed seed and a bounded count: hostile text,
// raster lines anywhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <regex>
#include <string>

#include "Picture/NumberText.h"
#include "Graph3d/RasterLine.h"

namespace {

constexpr std::uint32_t kSeed = 20261215;

// The accepted prefix by a second, independent reading: a regular expression.
double ReferenceTextToFloat(const std::string& text) {
  static const std::regex kNumber(R"(^[ \t]*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  std::smatch match;
  const std::string up_to_nul = text.substr(0, text.find('\0'));
  if (!std::regex_search(up_to_nul, match, kNumber)) return 0;
  return std::strtod(match.str(0).c_str(), nullptr);  // this process keeps the "C" locale
}

TEST(TextToFloatPropertyTest, RandomTextReadsAsItsAcceptedPrefix) {
  const std::string alphabet = std::string("0123456789+-.eE \t,xn\xC3\xA9") + '\0';
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<std::size_t> length(0, 24), pick(0, alphabet.size() - 1);
  int numbers = 0;
  for (int k = 0; k < 20000; ++k) {
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
    const double want = ReferenceTextToFloat(text);
    const double got = TextToFloat(text);
    ASSERT_TRUE(got == want || (std::isnan(got) && std::isnan(want))) << '"' << text << '"';
    ASSERT_EQ(std::signbit(got), std::signbit(want)) << '"' << text << '"';
    numbers += want != 0;
  }
  EXPECT_GT(numbers, 2000);  // plenty of texts that do start with a number
}

TEST(TextToFloatPropertyTest, LongAndExtremeNumbers) {
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> digit('0', '9');
  for (int k = 0; k < 200; ++k) {
    std::string text = "-";
    for (int n = 0; n < 500; ++n) text += char(digit(random));
    text += ".5e-" + std::to_string(k * 3);
    EXPECT_EQ(TextToFloat(text), ReferenceTextToFloat(text)) << text.substr(0, 20);
  }
}

// An image 498 wide: each row ends in two bytes of padding that no line may touch.
TEST(RasterLinePropertyTest, NothingOutsideTheImageEverChanges) {
  constexpr int kWidth = 498, kHeight = 505;
  std::mt19937 random(kSeed);
  std::uniform_int_distribution<int> column(-300, kWidth + 300), row(-300, kHeight + 300);
  Raster image;
  image.SetSize(kWidth, kHeight);
  ASSERT_GT(image.Stride(), 3 * kWidth);
  image.Clear(Rgb{255, 255, 255});
  const std::size_t size = static_cast<std::size_t>(image.Stride()) * kHeight;
  std::vector<std::uint8_t> before(image.Bytes(), image.Bytes() + size);
  int drawn = 0;
  for (int k = 0; k < 3000; ++k) {
    const PixelPos a{column(random), row(random)}, b{column(random), row(random)};
    const bool inside = image.Contains(a.x, a.y) && image.Contains(b.x, b.y);
    RasterLine(image, a, b, Rgb{0, 0, 200});
    if (!inside) {
      ASSERT_TRUE(std::equal(before.begin(), before.end(), image.Bytes()))
          << a.x << "," << a.y << " " << b.x << "," << b.y;
    } else {
      ++drawn;
      before.assign(image.Bytes(), image.Bytes() + size);
    }
    for (int y = 0; y < kHeight; y += 7)
      for (int pad = 3 * kWidth; pad < image.Stride(); ++pad) ASSERT_EQ(image.Row(y)[pad], 0);
  }
  EXPECT_GT(drawn, 100);  // the mix exercised both kinds
}

}  // namespace
