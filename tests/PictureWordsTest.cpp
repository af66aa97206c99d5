// The picture in words, as the page tells a screen reader: the program, the
// angles and window it is drawn with, its overlays and the probe's point,
// following each change.
#include <gtest/gtest.h>

#include <string>

#include "browser/PictureWords.h"
#include "browser/WebConstruction.h"
#include "browser/WebPanel.h"

namespace {

struct Page {
  explicit Page(const char* name) : panel(*FindProgram(name)), construction(panel) {
    panel.SetAmendment([this](SurfaceState& state, ViewState& view) { construction.Amend(state, view); });
  }
  WebPanel panel;
  WebConstruction construction;
};

TEST(PictureWords, NoPictureBeforeStart) {
  Page page("fournet");
  EXPECT_EQ(PictureWords(page.panel), "fournet: no picture yet; press Start to draw the surface.");
}

TEST(PictureWords, FollowTheAnglesAndTheWindow) {
  Page page("fournet");
  page.panel.Start();
  // fournet's window: x from -300 to 300, y from -200; the top edge keeps
  // the 500 x 505 image's shape: -200 + 600 * 505 / 500.
  EXPECT_EQ(PictureWords(page.panel),
            "fournet seen from a horizontal angle of 20 degrees and a vertical angle of 30 degrees; "
            "world window x from -300 to 300, y from -200 to 406. The program's own drawing, no overlays.");
  page.panel.Step(kFieldAlfa, 2);
  page.panel.Type(kFieldX1, "-150");
  page.panel.Start();
  EXPECT_NE(PictureWords(page.panel).find("horizontal angle of 30 degrees"), std::string::npos);
  EXPECT_NE(PictureWords(page.panel).find("x from -150 to 300, y from -200 to 254.5."), std::string::npos)
      << PictureWords(page.panel);
}

TEST(PictureWords, TellTheOverlaysAndTheProbesPoint) {
  Page page("fournet");
  page.panel.Start();
  ASSERT_TRUE(page.construction.SetOverlay("normals", true));
  page.construction.SetPalette(Palette::kSafe);
  // At u = v = 0 a Bézier patch passes through its corner control point.
  page.construction.SetProbe(ProbeSpot{0, 0, 0});
  const std::string words = PictureWords(page.panel);
  EXPECT_NE(words.find(" Overlays shown: normals. Colour-blind-safe palette."), std::string::npos) << words;
  EXPECT_NE(words.find(" The probe marks u = 0, v = 0, the point S = (-150, -150, 150)."), std::string::npos)
      << words;
}

TEST(PictureWords, NameThePatchOfTwo) {
  Page page("netjoin");
  page.panel.Start();
  page.construction.SetProbe(ProbeSpot{1, 0.25, 0.5});
  EXPECT_NE(PictureWords(page.panel).find("u = 0.25, v = 0.5 of patch 2, the point S = ("), std::string::npos);
}

TEST(PictureWords, TellTheFault) {
  Page page("massnet");
  page.panel.Start();
  page.panel.Type(kFieldFirstWeight, "0");  // every weight of a row... the first one 0: a division by zero
  ASSERT_TRUE(page.panel.Fault());
  const std::string words = PictureWords(page.panel);
  EXPECT_EQ(words.substr(words.size() - page.panel.Fault()->size()), *page.panel.Fault());
  EXPECT_NE(words.find("Drawing stopped at a fault: "), std::string::npos);
}

TEST(ParameterWords, ShortestDecimal) {
  EXPECT_EQ(ParameterWords("u", 0.601), "u = 0.601");
  EXPECT_EQ(ParameterWords("v", 1), "v = 1");
}

}  // namespace
