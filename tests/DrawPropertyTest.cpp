// Every program through Start's path with random and extreme windows and
// angles: a complete picture or a reported fault, never anything else.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Graph3d/ViewImageSize.h"
#include "Export/Snapshot.h"

namespace {

// Fixed, so that a failing input comes up again on the next run; the distributions may still give
// other values with another standard library.
constexpr std::uint32_t kSeed = 20261215;

// Besides extreme values these hold texts that are no plain number: 1e400 is beyond the range of a
// double, and there are letters, an empty text and leading blanks.
const char* const kExtremeNumbers[] = {"0", "-0", "1e308", "-1e308", "1e-308", "-1e-308",
                                       "1e400", "abc", "", "  7", "-300", "300", "2.5"};
// The ends of the 32-bit integer range stand next to ordinary angles and texts that are not
// integers.
const char* const kExtremeAngles[] = {"0", "-45", "1", "89", "90", "180", "270", "359",
                                      "360", "2147483647", "-2147483648", "x", ""};

bool AllFinite(const std::vector<DrawCall>& calls) {
  for (const DrawCall& call : calls)
    for (const TPoint3D& p : call.points)
      if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
  return true;
}

TEST(DrawPropertyTest, EveryProgramDrawsWholeOrReportsAFault) {
  std::mt19937 random(kSeed);
  // Gives 0, 1 or 2, so about two texts in three are ordinary random numbers and one in three
  // comes from the extreme lists.
  std::uniform_int_distribution<int> coin(0, 2);
  std::uniform_real_distribution<double> edge(-1000, 1000);
  std::uniform_int_distribution<int> angle(-30, 400);
  std::uniform_int_distribution<std::size_t> number(0, std::size(kExtremeNumbers) - 1);
  std::uniform_int_distribution<std::size_t> extreme_angle(0, std::size(kExtremeAngles) - 1);
  int faults = 0, complete = 0;
  for (const ProgramRecord& program : AllPrograms()) {
    // A complete picture makes as many calls as Start's (which calls: DrawCallsTest).
    const std::size_t complete_calls = TakeSnapshot(program, {}).calls.size();
    for (int k = 0; k < 40; ++k) {
      auto any_edge = [&] {
        return coin(random) ? QString::number(edge(random), 'g', 17)
                            : QString(kExtremeNumbers[number(random)]);
      };
      auto any_angle = [&] {
        return coin(random) ? QString::number(angle(random))
                            : QString(kExtremeAngles[extreme_angle(random)]);
      };
      SnapshotInput input;
      input.x1 = any_edge();
      // The text itself is copied, so for k = 0, 10, 20 and 30 the window has zero width whatever
      // x1 says.
      input.x2 = k % 10 == 0 ? *input.x1 : any_edge();  // equal edges now and then
      input.y1 = any_edge();
      input.alfa = any_angle();
      input.beta = any_angle();
      const Snapshot snapshot = TakeSnapshot(program, input);
      // Adds the program and its input texts to the message of a failing assertion below.
      SCOPED_TRACE(testing::Message()
                   << program.name.data() << " x1=" << input.x1->toStdString()
                   << " x2=" << input.x2->toStdString() << " y1=" << input.y1->toStdString()
                   << " alfa=" << input.alfa->toStdString()
                   << " beta=" << input.beta->toStdString());
      // Holds for faulted pictures too: the calls made before the fault must not carry infinities
      // or NaNs.
      ASSERT_TRUE(AllFinite(snapshot.calls));
      ASSERT_EQ(snapshot.image.size(), QSize(kViewImageWidth, kViewImageHeight));
      if (snapshot.fault) {
        ++faults;
        // A fault has to cut the drawing short; a full set of calls together with a fault fails
        // here.
        ASSERT_LT(snapshot.calls.size(), complete_calls);
      } else {
        ++complete;
        ASSERT_EQ(snapshot.calls.size(), complete_calls);
      }
    }
  }
  // Without these bounds the test could pass while the inputs led to just one of the two outcomes.
  EXPECT_GT(faults, 20);  // both outcomes were exercised
  EXPECT_GT(complete, 20);
}

}  // namespace
