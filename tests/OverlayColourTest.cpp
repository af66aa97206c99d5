// Every overlay is readable on the white image and told apart from the
// picture's own lines, in both palettes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <set>
#include <string>
#include <vector>

#include "Picture/PanelInput.h"
#include "Picture/Picture.h"
#include "surfaces/ConstructionDraw.h"
#include "surfaces/Overlays.h"

namespace {

// WCAG's contrast ratio against white, from the sRGB relative luminance.
double ContrastOnWhite(Rgb c) {
  auto linear = [](int channel) {
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
  return 1.05 / (luminance + 0.05);
}

double Distance(Rgb a, Rgb b) {
  return std::hypot(a.red - b.red, a.green - b.green, a.blue - b.blue);
}

constexpr double kReadableContrast = 3;  // WCAG's least for lines and marks
constexpr double kApart = 80;            // RGB distance from every line of the picture's own

Picture Drawn(const ProgramRecord& program, std::vector<std::string> overlays, Palette palette) {
  ViewState view = ReadView(StartInput(program));
  view.construction.overlays = std::move(overlays);
  view.construction.palette = palette;
  view.construction.probe = ProbeSpot{0, 0.5, 0.5};
  // The construction's overlay there too, with a sweep's trail along u.
  view.construction.construct = ConstructionShown{{0, 0.5, 0.5}, {}, {{0, 0.5}, {0.5, 0.5}, {1, 0.5}}};
  return DrawPicture(program, ReadState(program, StartInput(program), program.module.BuiltInData()),
                     view, nullptr);
}

TEST(OverlayColourTest, EveryOverlayIsReadableOnWhiteAndApartFromThePicturesOwnLines) {
  for (const ProgramRecord& program : AllPrograms())
    for (Palette palette : {Palette::kDefault, Palette::kSafe}) {
      const Picture bare = Drawn(program, {}, palette);
      std::set<std::string> own_groups;
      std::vector<Rgb> own_colours;
      for (const DrawCall& call : bare.calls) {
        own_groups.insert(call.group);
        own_colours.push_back(call.color);
      }
      for (const ConstructionOverlay* overlay : OverlaysOf(program.module)) {
        const std::string name = overlay->name;
        if (name == "net points" || name == "normals") continue;  // black marks: black is no mesh colour
        SCOPED_TRACE(std::string(program.name) + " " + name +
                     (palette == Palette::kSafe ? " (safe)" : ""));
        const Picture picture = Drawn(program, {name}, palette);
        std::set<std::tuple<int, int, int>> checked;
        for (const DrawCall& call : picture.calls) {
          if (own_groups.count(call.group)) continue;
          if (!checked.insert({call.color.red, call.color.green, call.color.blue}).second) continue;
          EXPECT_GE(ContrastOnWhite(call.color), kReadableContrast)
              << int(call.color.red) << "," << int(call.color.green) << "," << int(call.color.blue);
          for (Rgb own : own_colours)
            EXPECT_GE(Distance(call.color, own), kApart)
                << int(call.color.red) << "," << int(call.color.green) << "," << int(call.color.blue)
                << " near " << int(own.red) << "," << int(own.green) << "," << int(own.blue);
        }
      }
    }
}

}  // namespace

namespace {

// The normals stand over a dense mesh: dark enough for text (7:1, WCAG's
// enhanced contrast) and darker than the net's grey marks.
TEST(OverlayColourTest, NormalsAreDarkerThanTheMarks) {
  const ProgramRecord& fournet = *FindProgram("fournet");
  const Picture picture = Drawn(fournet, {"normals"}, Palette::kDefault);
  int normals = 0;
  for (const DrawCall& call : picture.calls)
    if (std::string(call.group) == "normals") {
      ++normals;
      EXPECT_GE(ContrastOnWhite(call.color), 7);
      EXPECT_GT(ContrastOnWhite(call.color), ContrastOnWhite(kNetPointColor));
    }
  EXPECT_GT(normals, 0);
}

}  // namespace

namespace {

// How a point is built, drawn over the picture: each step in a colour of
// its own from a list that is readable and apart from the picture's lines
// in both palettes; the picture's own calls stay as they are.
TEST(OverlayColourTest, ThePointsConstructionIsReadableApartAndLeavesThePictureAlone) {
  for (const ProgramRecord& program : AllPrograms())
    for (Palette palette : {Palette::kDefault, Palette::kSafe}) {
      SCOPED_TRACE(std::string(program.name) + (palette == Palette::kSafe ? " (safe)" : ""));
      const Picture bare = Drawn(program, {}, palette);
      ViewState view = ReadView(StartInput(program));
      view.construction.palette = palette;
      view.construction.overlays = {std::string(kConstructionOverlay)};
      view.construction.construct = ConstructionShown{{program.module.patch_count - 1, 0.5, 0.25}, {}, {}};
      const Picture picture = DrawPicture(
          program, ReadState(program, StartInput(program), program.module.BuiltInData()), view, nullptr);
      ASSERT_FALSE(picture.fault);
      std::vector<DrawCall> own;
      std::set<std::tuple<int, int, int>> colours;
      for (const DrawCall& call : picture.calls) {
        if (std::string(call.group) != "construction") {
          own.push_back(call);
          continue;
        }
        colours.insert({call.color.red, call.color.green, call.color.blue});
      }
      ASSERT_EQ(own.size(), bare.calls.size());
      for (std::size_t k = 0; k < own.size(); ++k) {
        const DrawCall &a = own[k], &b = bare.calls[k];
        EXPECT_TRUE(std::string(a.operation) == b.operation && a.color == b.color &&
                    a.pen_width == b.pen_width && a.points == b.points && std::string(a.group) == b.group)
            << "call " << k;
      }
      // The net's step, the levels and the point: more than one colour.
      EXPECT_GE(colours.size(), 3u);
      for (const auto& [r, g, b] : colours) {
        const Rgb c{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
        EXPECT_NE(std::find(std::begin(kConstructionColors), std::end(kConstructionColors), c),
                  std::end(kConstructionColors));
        EXPECT_GE(ContrastOnWhite(c), kReadableContrast);
        for (const DrawCall& call : bare.calls) EXPECT_GE(Distance(c, call.color), kApart);
      }
    }
}

}  // namespace
