#include "Picture/FitWindow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Graph3d/ViewImageSize.h"
#include "Picture/EdgeText.h"
#include "Picture/NumberText.h"
#include "Picture/PanelInput.h"
#include "Picture/ReadableNumber.h"
#include "ProgramTable/PanelLimits.h"
#include "surfaces/Overlays.h"

namespace {

constexpr double kDegree = M_PI / 180;

// Every overlay of the program but the probe's mark, which needs a probe.
std::vector<std::string> AllOverlays(const ProgramRecord& program) {
  std::vector<std::string> names;
  for (const ConstructionOverlay* overlay : OverlaysOf(program.module))
    if (overlay->name != kProbeOverlay) names.emplace_back(overlay->name);
  return names;
}

// The image pixel a model point falls on, by the closed-form orthographic
// axonometry and the window's linear map, not by the engine.
struct Pixel {
  double x, y;
};
Pixel PixelOf(const TPoint3D& p, double A, double B, const WindowEdges& w) {
  const double a = A * kDegree, b = B * kDegree;
  const double u = -std::sin(a) * p.x + std::cos(a) * p.y;
  const double v = -std::cos(a) * std::sin(b) * p.x - std::sin(a) * std::sin(b) * p.y + std::cos(b) * p.z;
  const double y2 = (w.x2 - w.x1) * kViewImageHeight / kViewImageWidth + w.y1;
  return {(u - w.x1) / (w.x2 - w.x1) * kViewImageWidth, (y2 - v) / (y2 - w.y1) * kViewImageHeight};
}

struct FitCase {
  const char* program;
  int alfa, beta;
};

const FitCase kFits[] = {
    {"fournet", 45, 40},    {"fournet", 200, 10},    {"tangentgrid", 20, 30}, {"massnet", 300, 60},
    {"anynet", 135, 30},    {"netjoin", 20, 30},     {"cornerweave", 20, 30}, {"weavejoin", 250, 20},
    {"edgeweave", 20, 30},  {"edgeweave", 330, 85},
};

// With every overlay on, each drawn point lies inside the fitted window with
// the margin to spare, and the window is no larger than that needs: on one
// axis the outermost points sit on the margin.
TEST(ViewFitTest, EveryDrawnPointFitsWithTheMarginAndNoMore) {
  const double margin = kFitMargin / (1 + 2 * kFitMargin);  // of the window's size
  const double tolerance = 1e-6;                              // pixels
  for (const FitCase& c : kFits) {
    SCOPED_TRACE(testing::Message() << c.program << " " << c.alfa << "/" << c.beta);
    const ProgramRecord& program = *FindProgram(c.program);
    ViewState view = ReadView(StartInput(program));
    view.alfa = c.alfa;
    view.beta = c.beta;
    view.construction.overlays = AllOverlays(program);
    const SurfaceState state = ReadState(program, StartInput(program), program.module.BuiltInData());
    const Picture picture = DrawPicture(program, state, view, nullptr);
    ASSERT_FALSE(picture.fault);
    const std::optional<WindowEdges> fitted = FittedWindow(picture);
    ASSERT_TRUE(fitted);
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    std::size_t points = 0;
    for (const DrawCall& call : picture.calls)
      for (const TPoint3D& p : call.points) {
        const Pixel pixel = PixelOf(p, c.alfa, c.beta, *fitted);
        left = std::min(left, pixel.x), right = std::max(right, pixel.x);
        top = std::min(top, pixel.y), bottom = std::max(bottom, pixel.y);
        ++points;
      }
    ASSERT_GT(points, 10u);
    EXPECT_GE(left, margin * kViewImageWidth - tolerance);
    EXPECT_LE(right, (1 - margin) * kViewImageWidth + tolerance);
    EXPECT_GE(top, margin * kViewImageHeight - tolerance);
    EXPECT_LE(bottom, (1 - margin) * kViewImageHeight + tolerance);
    const bool fills_width = std::abs(left - margin * kViewImageWidth) < 1e-3 &&
                             std::abs(right - (1 - margin) * kViewImageWidth) < 1e-3;
    const bool fills_height = std::abs(top - margin * kViewImageHeight) < 1e-3 &&
                              std::abs(bottom - (1 - margin) * kViewImageHeight) < 1e-3;
    EXPECT_TRUE(fills_width || fills_height) << left << " " << right << " " << top << " " << bottom;
  }
}

// A shaded picture fits as its lines do, and so does one shaded with its
// lines left out, which has none of its own to read.
TEST(ViewFitTest, AShadedPictureFitsAsItsLinesDo) {
  const ProgramRecord& program = *FindProgram("netjoin");
  const SurfaceState state = ReadState(program, StartInput(program), program.module.BuiltInData());
  ViewState view = ReadView(StartInput(program));
  const std::optional<WindowEdges> plain = SettledFit(program, state, view, DrawPicture(program, state, view, nullptr));
  ASSERT_TRUE(plain);
  for (const bool lines : {true, false}) {
    SCOPED_TRACE(lines ? "lines over the shading" : "the shading alone");
    view.construction.shading.mode = ShadeMode::kLit;
    view.construction.shading.lines = lines;
    const std::optional<WindowEdges> shaded =
        SettledFit(program, state, view, DrawPicture(program, state, view, nullptr));
    ASSERT_TRUE(shaded);
    EXPECT_EQ(shaded->x1, plain->x1);
    EXPECT_EQ(shaded->x2, plain->x2);
    EXPECT_EQ(shaded->y1, plain->y1);
  }
}

TEST(ViewFitTest, APictureWithoutPointsHasNoFit) {
  EXPECT_FALSE(FittedWindow(Picture{}));
  Picture one_point;
  one_point.calls.push_back(DrawCall{"DrawSegment", {}, 1, {{1e308, 1e308, 1e308}, {1e308, 0, 0}}, "", 0});
  one_point.view.axon_matrix = {{-1e10, 1e10}, {1e10, 1e10}, {0, 1}};  // projections overflow
  EXPECT_FALSE(FittedWindow(one_point));
}

struct EdgeCase {
  double value;
  int digits;
  EdgeRounding rounding;
  const char* want;
};

const EdgeCase kEdges[] = {
    {-300, 6, EdgeRounding::kNearest, "-300"},
    {123.456789, 4, EdgeRounding::kNearest, "123.5"},
    {123.456789, 4, EdgeRounding::kDown, "123.4"},
    {123.456789, 4, EdgeRounding::kUp, "123.5"},
    {-123.456789, 4, EdgeRounding::kDown, "-123.5"},
    {-123.456789, 4, EdgeRounding::kUp, "-123.4"},
    {123.4, 4, EdgeRounding::kDown, "123.4"},  // exact: no step
    {1e9, 3, EdgeRounding::kNearest, "1e9"},
    {-1.74353e9, 3, EdgeRounding::kNearest, "-1.74e9"},
    {0.000123456, 3, EdgeRounding::kUp, "0.000124"},
    {1.5e-7, 2, EdgeRounding::kNearest, "1.5e-7"},
    {0.9999, 3, EdgeRounding::kNearest, "1"},
    {0.9999, 3, EdgeRounding::kDown, "0.999"},
    {-0.9999, 3, EdgeRounding::kUp, "-0.999"},
    {0, 3, EdgeRounding::kDown, "0"},
};

TEST(ViewFitTest, EdgeTextsInTheDigitsAskedCutTheWayAsked) {
  for (const EdgeCase& c : kEdges) {
    const std::string text = EdgeText(c.value, c.digits, c.rounding);
    EXPECT_EQ(text, c.want) << c.value << " in " << c.digits;
    if (c.rounding == EdgeRounding::kDown) { EXPECT_LE(TextToFloat(text), c.value); }
    if (c.rounding == EdgeRounding::kUp) { EXPECT_GE(TextToFloat(text), c.value); }
  }
}

}  // namespace

namespace {

struct ReadableCase {
  double value, largest;
  const char* want;
};

const ReadableCase kReadable[] = {
    {-194.44444444444446, 300, "-194.444"},
    {-2.131628207e-14, 300, "0"},           // noise beside 300
    {2.84217e-14, 1, "0"},                  // a seam jump beside t = 1
    {2.84217e-14, 2.84217e-14, "2.84217e-14"},  // the largest itself
    {3.1e-7, 300, "3.1e-7"},                // 1e-9 of 300 is 3e-7: not below
    {2.9e-7, 300, "0"},
    {0.1, 1, "0.1"},
    {123456789, 123456789, "1.23457e8"},
    {-0.0, 0, "0"},
    {0.57735026918962573, 1, "0.57735"},
};

TEST(ReadableNumberTest, SixDigitsAndNoiseAsZero) {
  for (const ReadableCase& c : kReadable)
    EXPECT_EQ(ReadableNumber(c.value, c.largest), c.want) << c.value << " of " << c.largest;
}

TEST(ReadableNumberTest, TheLargestPassesOverWhatIsNoNumber) {
  const double values[] = {-3, 2, NAN, INFINITY, -1e-20};
  EXPECT_EQ(LargestMagnitude(values), 3);
  EXPECT_EQ(LargestMagnitude({}), 0);
}

}  // namespace
