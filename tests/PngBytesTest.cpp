// The core's own PNG writer, read back by Qt's PNG reader.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include "Picture/PngBytes.h"

namespace {

TEST(PngBytesTest, QtReadsBackEveryPixel) {
  // 300 x 90: rows of 901 bytes, more than one stored block of 65535.
  Raster image;
  image.SetSize(300, 90);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      StorePixel(image.Row(y), x, {std::uint8_t(x), std::uint8_t(y * 2), std::uint8_t(x ^ y)});
  const std::string png = PngBytes(image);
  QImage read;
  ASSERT_TRUE(read.loadFromData(QByteArray(png.data(), qsizetype(png.size())), "PNG"));
  ASSERT_EQ(read.width(), 300);
  ASSERT_EQ(read.height(), 90);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      const QRgb p = read.pixel(x, y);
      ASSERT_EQ(qRed(p), x & 0xff) << x << "," << y;
      ASSERT_EQ(qGreen(p), (y * 2) & 0xff);
      ASSERT_EQ(qBlue(p), (x ^ y) & 0xff);
    }
}

TEST(PngBytesTest, Base64OfTheStandardsExamples) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe", "//4="}};
  for (const auto& [bytes, text] : cases) EXPECT_EQ(Base64(bytes), text) << bytes;
}

}  // namespace
