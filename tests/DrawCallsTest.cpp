// What each program's Start draws, call by call, through the panel's path.
#include <gtest/gtest.h>

#include <string>

#include "Export/Snapshot.h"

namespace {

// The calls as runs of alike calls: "count x operation (r,g,b) width w, n points".
std::string Summary(const std::vector<DrawCall>& calls) {
  // Calls count as alike when their descriptions match; the coordinates are left out, so curves of
  // different shape but equal operation, colour, width and point count fall into one run. An empty
  // list gives an empty string.
  std::string summary;
  auto describe = [](const DrawCall& c) {
    return std::string(c.operation) + " (" + std::to_string(c.color.red) + "," +
           std::to_string(c.color.green) + "," + std::to_string(c.color.blue) + ") width " +
           std::to_string(c.pen_width) + ", " + std::to_string(c.points.size()) + " points";
  };
  // The header has no increment: k jumps by the length of the run, which is at least 1, so the
  // loop ends and no call is counted twice.
  for (std::size_t k = 0; k < calls.size();) {
    std::size_t run = 1;
    while (k + run < calls.size() && describe(calls[k + run]) == describe(calls[k])) ++run;
    summary += std::to_string(run) + " x " + describe(calls[k]) + "\n";
    k += run;
  }
  return summary;
}

// The expected text must end each run with a newline, as Summary writes it, because the two are
// compared as whole strings.
struct CallsCase {
  const char* program;
  const char* want;
};

// A mesh of 42 curves is 21 of constant u followed by 21 of the other direction, and edgeweave's
// 102 are 51 and 51; tests below index into the calls by this order. In tangentgrid the eight
// segments make seven runs, since the third corner ends with the green segment and the fourth
// begins with one.
const CallsCase kCallsCases[] = {
    {"fournet",
     "4 x PenPolyline (200,0,0) width 2, 4 points\n"
     "4 x PenPolyline (0,180,0) width 2, 4 points\n"
     "42 x DrawPolyline (0,0,200) width 1, 21 points\n"},
    {"anynet",
     "6 x PenPolyline (200,0,0) width 2, 6 points\n"
     "6 x PenPolyline (0,180,0) width 2, 6 points\n"
     "42 x DrawPolyline (0,0,200) width 1, 21 points\n"},
    {"tangentgrid",
     // v then u at the first three corners, u then v at the last
     "1 x PenSegment (150,0,0) width 2, 2 points\n"
     "1 x PenSegment (0,150,0) width 2, 2 points\n"
     "1 x PenSegment (150,0,0) width 2, 2 points\n"
     "1 x PenSegment (0,150,0) width 2, 2 points\n"
     "1 x PenSegment (150,0,0) width 2, 2 points\n"
     "2 x PenSegment (0,150,0) width 2, 2 points\n"
     "1 x PenSegment (150,0,0) width 2, 2 points\n"
     "42 x DrawPolyline (0,0,200) width 1, 21 points\n"},
    {"massnet",
     "4 x PenPolyline (200,0,0) width 2, 4 points\n"
     "4 x PenPolyline (0,180,0) width 2, 4 points\n"
     "42 x DrawPolyline (0,0,200) width 1, 21 points\n"},
    {"netjoin",
     "8 x PenPolyline (200,0,0) width 2, 4 points\n"
     "42 x DrawPolyline (0,200,0) width 1, 21 points\n"
     "8 x PenPolyline (0,0,200) width 2, 4 points\n"
     "42 x DrawPolyline (200,0,200) width 1, 21 points\n"},
    {"cornerweave", "42 x DrawPolyline (200,0,0) width 1, 21 points\n"},
    {"weavejoin",
     "42 x DrawPolyline (0,0,200) width 1, 21 points\n"
     "42 x DrawPolyline (200,0,0) width 1, 21 points\n"},
    {"edgeweave",
     "102 x DrawPolyline (200,0,0) width 1, 51 points\n"
     "1 x PenPolyline (255,0,0) width 3, 51 points\n"
     "1 x PenPolyline (0,128,0) width 3, 51 points\n"
     "1 x PenPolyline (96,0,64) width 3, 51 points\n"
     "1 x PenPolyline (160,160,0) width 3, 51 points\n"},
};

// GoogleTest finds this by argument lookup and prints the program's name for a failing case.
void PrintTo(const CallsCase& c, std::ostream* out) { *out << c.program; }

// The instantiated suite is registered as Programs/DrawCallsTest, so the plain tests below can use
// the same name.
class DrawCallsTest : public testing::TestWithParam<CallsCase> {};

TEST_P(DrawCallsTest, StartMakesTheseCallsInOrder) {
  // The empty input leaves window, angles and data at the program's own values. The name must be a
  // known one, as the result of FindProgram is dereferenced unchecked.
  const Snapshot snapshot = TakeSnapshot(*FindProgram(GetParam().program), {});
  ASSERT_FALSE(snapshot.fault.has_value());
  EXPECT_EQ(Summary(snapshot.calls), GetParam().want);
}

// The program names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Programs, DrawCallsTest, testing::ValuesIn(kCallsCases),
                         [](const auto& info) { return std::string(info.param.program); });

// Covers the other direction: a program that is registered but has no row in the table would
// otherwise go untested without notice.
TEST(DrawCallsTest, EveryProgramHasItsCalls) {
  for (const ProgramRecord& program : AllPrograms()) {
    bool listed = false;
    for (const CallsCase& c : kCallsCases) listed |= program.name == c.program;
    EXPECT_TRUE(listed) << program.name;
  }
}

TEST(DrawCallsTest, TangentSegmentsRunFromTheFarEndToTheCorner) {
  const Snapshot snapshot = TakeSnapshot(*FindProgram("tangentgrid"), {});
  const TPoint3D far_ends[] = {{-50, -250, -200}, {-250, -250, -200}, {-250, 200, -200},
                               {-200, 250, -200}, {50, -250, 200},    {250, -250, 200},
                               {200, 250, 200},   {250, 200, 200}};
  const TPoint3D corners[] = {{-150, -150, 0}, {-150, 150, 0}, {150, -150, 0}, {150, 150, 0}};
  // An assertion that stops the test, because the loop indexes the first eight calls.
  ASSERT_GE(snapshot.calls.size(), 8u);
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(snapshot.calls[k].points[0], far_ends[k]) << k;
    // Two segments share a corner, so k / 2 picks it: calls 4 and 5 both end at corners[2], (150,
    // -150, 0).
    EXPECT_EQ(snapshot.calls[k].points[1], corners[k / 2]) << k;
  }
}

TEST(DrawCallsTest, EdgeweaveBoundaryCurvesAreTheSurfacesEdges) {
  const Snapshot snapshot = TakeSnapshot(*FindProgram("edgeweave"), {});
  // 102 mesh curves and 4 boundary curves, which puts the first boundary curve at index 102.
  ASSERT_EQ(snapshot.calls.size(), 106u);
  // The first mesh curve (u = 0) and the first boundary curve (CurveU0) agree.
  const std::vector<TPoint3D>& mesh_edge = snapshot.calls[0].points;
  const std::vector<TPoint3D>& boundary = snapshot.calls[102].points;
  // Both curves have 51 points taken at the same parameters, so they can be compared index by
  // index.
  for (int k = 0; k < 51; ++k) {
    EXPECT_NEAR(mesh_edge[k].y, boundary[k].y, 1e-15) << k;
    EXPECT_NEAR(mesh_edge[k].z, boundary[k].z, 1e-15) << k;
  }
}

}  // namespace

namespace {

// Two snapshots in a row must match, which fails if the first picture leaves behind state that the
// second one starts from.
TEST(DrawCallsTest, WeavejoinStartsEachPictureFromTheFirstPatch) {
  const Snapshot first = TakeSnapshot(*FindProgram("weavejoin"), {});
  const Snapshot second = TakeSnapshot(*FindProgram("weavejoin"), {});
  EXPECT_EQ(first.image, second.image);
  // Two meshes of 42 curves: index 20 is the last constant-u curve of the first and index 42 the
  // first curve of the second.
  ASSERT_EQ(first.calls.size(), 84u);
  // The blue mesh's last curve of constant u and the red mesh's first lie on
  // one boundary: the second patch's rows start with the first's last three.
  for (int k = 0; k < 21; ++k) {
    EXPECT_NEAR(first.calls[20].points[k].x, first.calls[42].points[k].x, 1e-9) << k;
    EXPECT_NEAR(first.calls[20].points[k].z, first.calls[42].points[k].z, 1e-9) << k;
  }
}

}  // namespace
