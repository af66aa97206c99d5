// The shaded surface: each pixel's point on the patch, the depth order, and
// the reflection stripes across a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <numbers>

#include "Graph3d/Axonometry.h"
#include "Graph3d/Vector3D.h"
#include "surfaces/Probe.h"
#include "Graph3d/ViewImageSize.h"
#include "Picture/PanelInput.h"
#include "Picture/Picture.h"
#include "surfaces/Curvature.h"
#include "Shading/CurvatureComb.h"
#include "Shading/ProgramJets.h"
#include "Shading/ShadeColors.h"
#include "Shading/ShadedImage.h"
#include "Shading/SurfaceCover.h"
#include "surfaces/Probe.h"

namespace {

ViewMapping MappingOf(const PictureView& view) {
  return {view.axon_matrix, view.scale_x, view.scale_y, view.offset_x, view.offset_y};
}

ViewMapping TestMapping(double alfa, double beta) {
  return {ComputeAxonometry(alfa, beta).matrix, 1.5, 1.5, 250, 250};
}

// A saddle over -100..100 squared, and the same plane twice at two heights.
JetSource Saddle() {
  return {1, [](int, double u, double v) {
            const double x = 200 * u - 100, y = 200 * v - 100;
            return SurfaceJet{{x, y, x * y / 100}, {200, 0, 2 * y}, {0, 200, 2 * x},
                              {0, 0, 0},           {0, 0, 400},     {0, 0, 0}};
          }};
}

JetSource TwoPlanes(double near_z, double far_z) {
  return {2, [=](int patch, double u, double v) {
            return SurfaceJet{{300 * u - 150, 300 * v - 150, patch == 0 ? far_z : near_z},
                              {300, 0, 0}, {0, 300, 0}, {}, {}, {}};
          }};
}

TEST(ShadingTest, TowardsTheViewerIsTheAxonometrysViewDirection) {
  for (const auto& [alfa, beta] : {std::pair{20.0, 30.0}, {135.0, 60.0}, {300.0, 5.0}, {359.0, 89.0}}) {
    const TPoint3D expected = ComputeAxonometry(alfa, beta).view_dir;
    const TPoint3D towards = TestMapping(alfa, beta).Towards();
    EXPECT_NEAR(towards.x, expected.x, 1e-15) << alfa << "/" << beta;
    EXPECT_NEAR(towards.y, expected.y, 1e-15);
    EXPECT_NEAR(towards.z, expected.z, 1e-15);
  }
}

TEST(ShadingTest, EachPixelsPointLiesOnItsCentre) {
  const JetSource saddle = Saddle();
  const ViewMapping mapping = TestMapping(20, 30);
  const std::vector<CoverSample> samples = CoverPixels(saddle, mapping, 500, 505);
  int seen = 0;
  double worst = 0;
  for (int y = 0; y < 505; ++y)
    for (int x = 0; x < 500; ++x) {
      const CoverSample& sample = samples[y * 500 + x];
      if (sample.patch < 0) continue;
      ++seen;
      const SurfaceJet jet = JetAtPixel(saddle, mapping, sample, x, y);
      // Pixels at the rim may have their centre just off the patch.
      if (jet.point.x < -99 || jet.point.x > 99 || jet.point.y < -99 || jet.point.y > 99) continue;
      worst = std::max(worst, std::hypot(mapping.PixelX(jet.point) - x, mapping.PixelY(jet.point) - y));
    }
  EXPECT_GT(seen, 20000);
  EXPECT_LT(worst, 1e-6);
}

TEST(ShadingTest, TheNearerPatchHidesTheFarther) {
  // Looking down from 30 degrees, the higher plane is the nearer one.
  for (const auto& [near_z, far_z] : {std::pair{40.0, -40.0}, {-40.0, 40.0}}) {
    const JetSource planes = TwoPlanes(near_z, far_z);
    const std::vector<CoverSample> samples = CoverPixels(planes, TestMapping(20, 30), 500, 505);
    const CoverSample& centre = samples[250 * 500 + 250];
    EXPECT_EQ(centre.patch, near_z > far_z ? 1 : 0);
  }
}

// The reflected view ray's angle about the picture's horizontal, from the
// view's direction, in stripes of pi / stripes: where a pixel's stripe lies.
double StripePhase(TPoint3D n, const TPoint3D& towards, const TPoint3D& right, int stripes) {
  if (VecDot(n, towards) < 0) n = Times(-1, n);
  const TPoint3D r = Minus(Times(2 * VecDot(n, towards), n), towards);
  return std::atan2(VecDot(r, Cross(towards, right)), VecDot(r, towards)) / std::numbers::pi * stripes;
}

TEST(ShadingTest, ZebraStripesAreTheReflectedRaysAngleInStripes) {
  const ViewMapping mapping = TestMapping(20, 30);
  const TPoint3D towards = mapping.Towards();
  const TPoint3D right{mapping.matrix.x.u, mapping.matrix.y.u, mapping.matrix.z.u};
  const TPoint3D up{mapping.matrix.x.v, mapping.matrix.y.v, mapping.matrix.z.v};
  const TPoint3D across = Cross(towards, right);
  int checked = 0;
  for (int stripes : {1, 5, 12, 64})
    for (int i = 0; i < 2000; ++i) {
      // Normals all round the half space facing the viewer.
      const double a = 0.0031 * i * stripes, b = 1.5 * std::sin(0.37 * i);
      TPoint3D n = Plus(Times(std::cos(b), towards),
                        Times(std::sin(b), Plus(Times(std::cos(a), right), Times(std::sin(a), across))));
      n = Times(1 / Length(n), n);
      const double phase = StripePhase(n, towards, right, stripes);
      if (std::fabs(phase - std::round(phase)) < 1e-9) continue;  // on a boundary
      const bool light = static_cast<long long>(std::floor(phase)) % 2 == 0;
      EXPECT_EQ(ZebraColor(n, towards, up, right, stripes, 0) == Rgb(245, 245, 245), light)
          << stripes << " " << i << " phase " << phase;
      ++checked;
    }
  EXPECT_GT(checked, 7000);
}

// The stripes' phase at each pixel of netjoin's picture (NaN where no patch
// or no normal is seen), with the samples it was found from.
struct ZebraPhases {
  std::vector<CoverSample> samples;
  std::vector<double> phase;
};

ZebraPhases NetjoinPhases(bool join_broken) {
  const ProgramRecord& netjoin = *FindProgram("netjoin");
  const PanelInput input = StartInput(netjoin);
  SurfaceState state = ReadState(netjoin, input, netjoin.module.BuiltInData());
  state.join_broken = join_broken;
  const Picture picture = DrawPicture(netjoin, state, ReadView(input), nullptr);
  const ViewMapping mapping = MappingOf(picture.view);
  const JetSource jets = JetsOf(netjoin.module, state);
  ZebraPhases z{CoverPixels(jets, mapping, kViewImageWidth, kViewImageHeight), {}};
  z.phase.assign(z.samples.size(), NAN);
  const TPoint3D towards = mapping.Towards();
  const TPoint3D right{mapping.matrix.x.u, mapping.matrix.y.u, mapping.matrix.z.u};
  for (int y = 0; y < kViewImageHeight; ++y)
    for (int x = 0; x < kViewImageWidth; ++x) {
      const std::size_t at = y * kViewImageWidth + x;
      if (z.samples[at].patch < 0) continue;
      const CurvatureAt c = CurvatureOf(JetAtPixel(jets, mapping, z.samples[at], x, y));
      if (c.defined) z.phase[at] = StripePhase(c.normal, towards, right, 12);
    }
  return z;
}

// Along each row, where the picture passes from one patch to the other: the
// stripes' phase jump there, against the jumps one pixel before and after
// (within each patch). The median of the ratios: about 1 where the stripes
// run on, large where they break.
double SeamJumpRatio(const ZebraPhases& z) {
  std::vector<double> ratios;
  const int w = kViewImageWidth;
  for (int y = 0; y < kViewImageHeight; ++y)
    for (int x = 1; x + 2 < w; ++x) {
      const std::size_t at = y * w + x;
      const CoverSample &a = z.samples[at], &b = z.samples[at + 1];
      if (a.patch < 0 || b.patch < 0 || a.patch == b.patch) continue;
      if (z.samples[at - 1].patch != a.patch || z.samples[at + 2].patch != b.patch) continue;
      const double p0 = z.phase[at - 1], p1 = z.phase[at], p2 = z.phase[at + 1], p3 = z.phase[at + 2];
      if (std::isnan(p0) || std::isnan(p1) || std::isnan(p2) || std::isnan(p3)) continue;
      const double beside = std::max(std::fabs(p1 - p0), std::fabs(p3 - p2));
      ratios.push_back(std::fabs(p2 - p1) / (beside + 1e-9));
    }
  if (ratios.empty()) return NAN;
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  return ratios[ratios.size() / 2];
}

TEST(ShadingTest, StripesRunOnAcrossASmoothSeamAndBreakWhereTheJoinIsBroken) {
  const double joined = SeamJumpRatio(NetjoinPhases(false));
  const double broken = SeamJumpRatio(NetjoinPhases(true));
  EXPECT_LT(joined, 2);
  EXPECT_GT(broken, 4);
}

}  // namespace

namespace {

// A half cylinder of radius 50 about z: u runs round it, v along it.
JetSource HalfCylinder() {
  return {1, [](int, double u, double v) {
            const double a = std::numbers::pi * u, r = 50;
            return SurfaceJet{{r * std::cos(a), r * std::sin(a), 100 * v},
                              {-r * std::numbers::pi * std::sin(a), r * std::numbers::pi * std::cos(a), 0},
                              {0, 0, 100},
                              {-r * std::numbers::pi * std::numbers::pi * std::cos(a),
                               -r * std::numbers::pi * std::numbers::pi * std::sin(a), 0},
                              {},
                              {}};
          }};
}

// Finding a pixel's point asks for partial jets: each part must be the very
// number the whole jet holds, or a shaded pixel would move.
TEST(ShadingTest, APartialJetIsThatPartOfTheWholeJet) {
  auto same = [](const TPoint3D& a, const TPoint3D& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
  for (const ProgramRecord& program : AllPrograms()) {
    const SurfaceState state = ReadState(program, StartInput(program), program.module.BuiltInData());
    const JetSource jets = JetsOf(program.module, state);
    for (int patch = 0; patch < jets.patches; ++patch)
      for (double u : {0.0, 0.3, 0.71, 1.0})
        for (double v : {0.0, 0.45, 0.9}) {
          const SurfaceJet whole = jets.jet(patch, u, v);
          const SurfaceJet point = PartialJet(jets, patch, u, v, JetOrder::kPoint);
          const SurfaceJet first = PartialJet(jets, patch, u, v, JetOrder::kFirst);
          const SurfaceJet second = PartialJet(jets, patch, u, v, JetOrder::kSecond);
          EXPECT_TRUE(same(point.point, whole.point)) << program.name << " " << u << ", " << v;
          EXPECT_TRUE(same(first.point, whole.point) && same(first.du, whole.du) &&
                      same(first.dv, whole.dv))
              << program.name << " " << u << ", " << v;
          EXPECT_TRUE(same(second.duu, whole.duu) && same(second.duv, whole.duv) &&
                      same(second.dvv, whole.dvv))
              << program.name << " " << u << ", " << v;
        }
  }
}

// The shading's jets, in plain double, against the probe's, in extended
// precision from the same forms: the same derivatives but for rounding.
TEST(ShadingTest, TheShadingsJetsAreTheProbesToRounding) {
  auto close = [](const TPoint3D& a, const TPoint3D& b, double size) {
    return std::fabs(a.x - b.x) <= 1e-11 * size && std::fabs(a.y - b.y) <= 1e-11 * size &&
           std::fabs(a.z - b.z) <= 1e-11 * size;
  };
  auto size = [](const TPoint3D& a) { return 1 + std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)}); };
  for (const ProgramRecord& program : AllPrograms()) {
    const SurfaceState state = ReadState(program, StartInput(program), program.module.BuiltInData());
    const JetSource plain = JetsOf(program.module, state), probed = ProbedJets(program.module, state);
    for (int patch = 0; patch < plain.patches; ++patch)
      for (double u : {0.0, 0.3, 0.71, 1.0})
        for (double v : {0.0, 0.45, 0.9}) {
          const SurfaceJet a = plain.jet(patch, u, v), b = probed.jet(patch, u, v);
          const TPoint3D SurfaceJet::*parts[] = {&SurfaceJet::point, &SurfaceJet::du, &SurfaceJet::dv,
                                                 &SurfaceJet::duu, &SurfaceJet::duv, &SurfaceJet::dvv};
          for (const auto part : parts)
            EXPECT_TRUE(close(a.*part, b.*part, size(b.*part) + size(b.point)))
                << program.name << " " << u << ", " << v;
        }
  }
}

// While moving, the picture is shaded at a kCoarseFactor-th of its
// resolution, each pixel standing for its block: near the whole picture's
// pixel at the block's centre (its normal taken between the coarse
// tessellation's nodes), on the same side of the silhouette but where the
// silhouette runs through the block.
TEST(ShadingTest, ACoarsePixelIsTheWholePicturesAtItsBlocksCentre) {
  const ProgramRecord& program = *FindProgram("netjoin");
  const SurfaceState state = ReadState(program, StartInput(program), program.module.BuiltInData());
  const ViewMapping mapping = TestMapping(20, 30);
  const JetSource jets = JetsOf(program.module, state);
  constexpr int kBlocksX = 40, kBlocksY = 30, kMiddle = kCoarseFactor / 2;
  constexpr int kWidth = kBlocksX * kCoarseFactor, kHeight = kBlocksY * kCoarseFactor;
  for (ShadeMode mode : {ShadeMode::kLit, ShadeMode::kZebra}) {
    Shading shading;
    shading.mode = mode;
    const ShadedImage whole = ShadeSurface(jets, mapping, kWidth, kHeight, shading, Palette::kDefault);
    shading.coarse = true;
    const ShadedImage coarse = ShadeSurface(jets, mapping, kWidth, kHeight, shading, Palette::kDefault);
    ASSERT_EQ(coarse.factor, kCoarseFactor);
    ASSERT_EQ(coarse.image.Width(), kBlocksX);
    ASSERT_EQ(coarse.image.Height(), kBlocksY);
    int seen = 0, alike = 0, same_cover = 0;
    for (int by = 0; by < kBlocksY; ++by)
      for (int bx = 0; bx < kBlocksX; ++bx) {
        const int cx = bx * kCoarseFactor + kMiddle, cy = by * kCoarseFactor + kMiddle;
        const bool whole_seen = whole.covered[std::size_t(cy) * kWidth + cx] != 0;
        const bool coarse_seen = coarse.covered[std::size_t(by) * kBlocksX + bx] != 0;
        same_cover += whole_seen == coarse_seen;
        if (!whole_seen || !coarse_seen) continue;
        ++seen;
        const std::uint8_t* a = whole.image.Row(cy) + 3 * cx;
        const std::uint8_t* b = coarse.image.Row(by) + 3 * bx;
        alike += std::abs(a[0] - b[0]) <= 6 && std::abs(a[1] - b[1]) <= 6 && std::abs(a[2] - b[2]) <= 6;
      }
    EXPECT_GT(seen, kBlocksX * kBlocksY / 4);
    EXPECT_GE(alike, seen * 95 / 100) << ShadeModeName(mode);
    EXPECT_GE(same_cover, kBlocksX * kBlocksY * 97 / 100);
  }
}

TEST(CurvatureCombTest, ACirclesCombStandsOutwardsAndEven) {
  const CurvatureComb comb = IsoCurveComb(HalfCylinder(), {0, true, 0.5});
  ASSERT_EQ(comb.tips.size(), std::size_t(kCombSamples));
  // Its longest spike is a quarter of the curve's length (pi r), and every
  // spike is as long: the circle's curvature is 1/r everywhere.
  const double spike = 0.25 * std::numbers::pi * 50;
  for (std::size_t i = 0; i < comb.tips.size(); ++i) {
    EXPECT_NEAR(std::hypot(comb.tips[i].x, comb.tips[i].y), 50 + spike, 0.05) << i;
    EXPECT_DOUBLE_EQ(comb.tips[i].z, 50);
  }
  // Along the rulings (u = const) the curve is straight: no spikes.
  const CurvatureComb straight = IsoCurveComb(HalfCylinder(), {0, false, 0.3});
  for (std::size_t i = 0; i < straight.tips.size(); ++i) EXPECT_EQ(straight.tips[i], straight.bases[i]);
}

double SeamCombParting(const char* name) {
  const ProgramRecord& program = *FindProgram(name);
  const SurfaceState state =
      ReadState(program, StartInput(program), program.module.BuiltInData());
  const SeamCombs combs = SeamCurvatureCombs(JetsOf(program.module, state));
  double parting = 0, longest = 0;
  for (std::size_t i = 0; i < combs.first.tips.size(); ++i) {
    parting = std::max(parting, Length(Minus(combs.first.tips[i], combs.second.tips[i])));
    longest = std::max(longest, Length(Minus(combs.first.tips[i], combs.first.bases[i])));
  }
  return parting / longest;
}

TEST(CurvatureCombTest, SeamCombsCoincideAcrossACurvatureContinuousJoinOnly) {
  EXPECT_LT(SeamCombParting("weavejoin"), 1e-9);  // C2
  EXPECT_GT(SeamCombParting("netjoin"), 0.1);     // C1: the second derivative jumps
}

}  // namespace
