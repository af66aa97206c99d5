// The overlays as a student reads them: labels on light halos and spread
// apart, massnet's ghost seen beside the mesh it lies under.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Graph3d/CorePenCanvas.h"
#include "Graph3d/ViewImageSize.h"
#include "Picture/LabelSpread.h"
#include "Picture/PanelInput.h"
#include "Picture/Picture.h"
#include "Picture/PictureSvg.h"
#include "surfaces/Massnet.h"

namespace {

Picture Drawn(const char* name, std::vector<std::string> overlays) {
  const ProgramRecord& program = *FindProgram(name);
  ViewState view = ReadView(StartInput(program));
  view.construction.overlays = std::move(overlays);
  CorePenCanvas pen;
  return DrawPicture(program, ReadState(program, StartInput(program), program.module.BuiltInData()),
                     view, &pen);
}

bool Dark(Rgb c) { return c.red < 128 || c.green < 128 || c.blue < 128; }
bool Light(Rgb c) { return c.red >= 200 && c.green >= 200 && c.blue >= 200; }
bool White(Rgb c) { return c.red == 255 && c.green == 255 && c.blue == 255; }

// Under every label's text the picture is light, the mesh that passes there
// faintly seen; the SVG puts a halo under each label's text too.
TEST(LabelHaloTest, TheMeshUnderALabelIsLightenedNotHidden) {
  const Picture plain = Drawn("fournet", {});
  const Picture labelled = Drawn("fournet", {"net-points"});
  ASSERT_EQ(labelled.labels.size(), 16u);
  int dark_under = 0, faint = 0;
  for (const PictureLabel& label : labelled.labels) {
    SCOPED_TRACE(label.text);
    const LabelBox box = BoxOf(label);
    for (long long y = box.top; y < box.bottom; ++y)
      for (long long x = box.left; x < box.right; ++x) {
        if (!labelled.image.Contains(int(x), int(y))) continue;
        const Rgb under = labelled.image.Pixel(int(x), int(y));
        EXPECT_TRUE(Light(under)) << x << ", " << y;
        if (Dark(plain.image.Pixel(int(x), int(y)))) {
          ++dark_under;
          faint += !White(under);
        }
      }
  }
  EXPECT_GT(dark_under, 100);        // the mesh does pass under the labels
  EXPECT_EQ(faint, dark_under);      // and still shows there
  const std::string svg = PictureSvg(labelled.calls, labelled.view, labelled.labels);
  std::size_t halos = 0;
  for (std::size_t at = svg.find("fill-opacity"); at != std::string::npos; at = svg.find("fill-opacity", at + 1))
    ++halos;
  EXPECT_EQ(halos, labelled.labels.size());
  EXPECT_LT(svg.rfind("fill-opacity"), svg.find("<text"));  // every halo under every text
}

// Without an overlay there is no label and no halo: the picture is Start's.
TEST(LabelHaloTest, APictureWithoutLabelsHasNoHalo) {
  const Picture plain = Drawn("massnet", {});
  EXPECT_TRUE(plain.labels.empty());
  EXPECT_EQ(PictureSvg(plain.calls, plain.view, plain.labels).find("fill-opacity"), std::string::npos);
}

PictureLabel At(int x, int y, std::string text = "w=1") { return {{x, y}, std::move(text), {}}; }

bool NoneMeet(const std::vector<PictureLabel>& labels) {
  for (std::size_t i = 0; i < labels.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (BoxOf(labels[i]).Meets(BoxOf(labels[j]))) return false;
  return true;
}

TEST(LabelSpreadTest, LabelsThatDoNotMeetStay) {
  const std::vector<PictureLabel> apart = {At(10, 20), At(100, 20), At(10, 60, "00"), At(40, 20)};
  const std::vector<PictureLabel> spread = SpreadLabels(apart);
  for (std::size_t k = 0; k < apart.size(); ++k) {
    EXPECT_EQ(spread[k].at.x, apart[k].at.x);
    EXPECT_EQ(spread[k].at.y, apart[k].at.y);
  }
}

// Six labels of one spot (the "w=" labels of close points) end apart and
// near it: within three lines up or down, on its right or mirrored to its
// left, not in a long column below.
TEST(LabelSpreadTest, CrowdedLabelsSpreadRoundTheirSpot) {
  const std::vector<PictureLabel> crowded(6, At(250, 250));
  const std::vector<PictureLabel> spread = SpreadLabels(crowded);
  EXPECT_TRUE(NoneMeet(spread));
  EXPECT_EQ(spread[0].at.x, 250);
  EXPECT_EQ(spread[0].at.y, 250);
  const int line = kLabelAscent + kLabelDescent, width = 3 * kLabelCharWidth;
  for (const PictureLabel& label : spread) {
    EXPECT_LE(std::abs(label.at.y - 250), 3 * line) << label.at.y;
    EXPECT_TRUE(label.at.x == 250 || label.at.x == 250 - width - 8) << label.at.x;
  }
}

// A label in the image is not moved out of it; one that cannot be placed
// near goes down by lines as far as it must; the far ends of the pixel
// range move nothing out of range.
TEST(LabelSpreadTest, SpotsStayInTheImageAndInRange) {
  const std::vector<PictureLabel> top = SpreadLabels({At(0, 11), At(0, 11), At(0, 11)});
  EXPECT_TRUE(NoneMeet(top));
  for (const PictureLabel& label : top) {
    EXPECT_GE(BoxOf(label).top, 0);
    EXPECT_GE(BoxOf(label).left, 0);
  }
  std::vector<PictureLabel> many(40, At(250, 250));
  many = SpreadLabels(many);
  EXPECT_TRUE(NoneMeet(many));
  const std::vector<PictureLabel> far = SpreadLabels(
      {At(INT_MAX, INT_MAX), At(INT_MAX, INT_MAX), At(INT_MIN, INT_MIN), At(INT_MIN, INT_MIN)});
  EXPECT_EQ(far.size(), 4u);
}

// At the start weights the ghost is the surface itself: it still shows, its
// broad lines beside the mesh's one-pixel ones.
TEST(GhostReadingTest, TheGhostShowsWhereItLiesUnderTheMesh) {
  const Picture plain = Drawn("massnet", {});
  const Picture ghosted = Drawn("massnet", {"ghost"});
  const auto under_a_label = [&ghosted](int x, int y) {
    for (const PictureLabel& label : ghosted.labels) {
      const LabelBox box = BoxOf(label);
      if (x >= box.left - 1 && x < box.right + 1 && y >= box.top - 1 && y < box.bottom + 1) return true;
    }
    return false;
  };
  int ghost_pixels = 0, mesh_kept = 0, mesh_pixels = 0;
  for (int y = 0; y < kViewImageHeight; ++y)
    for (int x = 0; x < kViewImageWidth; ++x) {
      const Rgb seen = ghosted.image.Pixel(x, y);
      ghost_pixels += seen == massnet::kGhostColor;
      if (!White(plain.image.Pixel(x, y)) && !under_a_label(x, y)) {
        ++mesh_pixels;
        mesh_kept += seen == plain.image.Pixel(x, y);
      }
    }
  EXPECT_GT(ghost_pixels, 3000);
  // The picture's own lines are drawn over the ghost, every pixel of them
  // (but under the labels' halos).
  EXPECT_GT(mesh_pixels, 5000);
  EXPECT_EQ(mesh_kept, mesh_pixels);
}

}  // namespace
