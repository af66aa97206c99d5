// The probe and seam windows over a panel, the overlays' switches and the
// palette, and that with nothing switched on the picture is the program's own.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QFontMetricsF>
#include <QLabel>
#include <QSlider>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "ControlPanel/ControlPanel.h"
#include "Probe/BasisPlot.h"
#include "Probe/ConstructionSection.h"
#include "Probe/ProbeWindow.h"
#include "Probe/SeamWindow.h"
#include "Probe/ViewAdditions.h"
#include "ProgramPrinter.h"
#include "surfaces/BezierCubic.h"
#include "surfaces/MeshPick.h"
#include "Export/Snapshot.h"
#include "surfaces/ShortestText.h"

namespace {

// A started offscreen panel of the program, with the view's additions.
struct StartedPanel {
  // The reporter goes in before Construction, so errors raised while the first picture is made
  // already land in errors. The lambda holds this, so a StartedPanel has to stay where it was
  // built.
  explicit StartedPanel(const char* program) : record(*FindProgram(program)), panel(record) {
    panel.SetErrorReporter([this](const QString& text) { errors.push_back(text); });
    panel.Construction();
  }
  // The calls of the picture on show.
  const std::vector<DrawCall>& LastPicture() const { return panel.Shown().calls; }
  // Hands out copies, so a test can keep them across later redraws. LastPicture instead gives a
  // reference to the calls the panel shows.
  std::vector<DrawCall> InGroup(const char* group) const {
    std::vector<DrawCall> calls;
    for (const DrawCall& call : LastPicture())
      if (std::string(call.group) == group) calls.push_back(call);
    return calls;
  }

  const ProgramRecord& record;
  TControl_Panel panel;
  PanelAdditions additions{panel};
  QStringList errors;
};

// Exact equality: names are compared as text, points byte by byte, so even 0.0 and -0.0 would
// count as different. The point counts are compared before memcmp, which keeps it from reading
// past the shorter list.
bool SameCalls(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (std::strcmp(a[k].operation, b[k].operation) || !(a[k].color == b[k].color) ||
        a[k].pen_width != b[k].pen_width || a[k].points.size() != b[k].points.size() ||
        std::memcmp(a[k].points.data(), b[k].points.data(), a[k].points.size() * sizeof(TPoint3D)) ||
        std::strcmp(a[k].group, b[k].group))
      return false;
  return true;
}

TEST(ProbeWindowTest, ShowAtPutsTheSlidersAndMarksThePicture) {
  StartedPanel started("fournet");
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0.25, 0.75);
  // The sliders count thousandths of the parameter: 0.25 is 250 and 0.75 is 750. Unequal values
  // for u and v would show up a swap of the two.
  EXPECT_EQ(window.USlider->value(), 250);
  EXPECT_EQ(window.VSlider->value(), 750);
  EXPECT_FALSE(window.PatchChooser->isVisible());
  ASSERT_TRUE(window.Shown());
  TPoint3D want;
  started.record.module.patches[0].SurfacePoint(started.panel.State(), want, 0.25, 0.75);
  EXPECT_EQ(window.Shown()->point, want);
  EXPECT_EQ(window.Terms->rowCount(), 17);  // sixteen terms and their sum
  EXPECT_EQ(window.Terms->item(16, 0)->text(), "sum = S");
  const std::vector<DrawCall> probe = started.InGroup("probe");
  ASSERT_FALSE(probe.empty());
  EXPECT_EQ(probe[3].points[0], want);  // the S_u arrow starts at the point
}

TEST(ProbeWindowTest, MovingASliderUpdatesTableAndPictureAtOnce) {
  StartedPanel started("fournet");
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0.5, 0.5);
  window.USlider->setValue(100);
  TPoint3D want;
  started.record.module.patches[0].SurfacePoint(started.panel.State(), want, 0.1, 0.5);
  ASSERT_TRUE(window.Shown());
  EXPECT_EQ(window.Shown()->point, want);
  EXPECT_TRUE(window.PointText->text().contains("u = 0.1, v = 0.5"));
  const std::vector<DrawCall> probe = started.InGroup("probe");
  ASSERT_EQ(probe.size(), 11u);  // the mark, two arrows, two principal directions
  EXPECT_EQ(probe[3].points[0], want);
  EXPECT_EQ(window.Plot->Marker(true), 0.1);
}

TEST(ProbeWindowTest, HidingTheWindowTakesTheMarkAway) {
  StartedPanel started("fournet");
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0.5, 0.5);
  EXPECT_TRUE(started.additions.OverlayOn("probe"));
  window.hide();
  EXPECT_FALSE(started.additions.OverlayOn("probe"));
  // Forces a new picture before looking for the group, so a mark that was still switched on would
  // be drawn again and be found.
  started.panel.ChangeView();
  EXPECT_TRUE(started.InGroup("probe").empty());
}

// The Construction section: on, it draws the construction at the probe and
// lists what the core's steps say; the buttons step, a sweep moves the probe.
TEST(ProbeWindowTest, TheConstructionSectionStepsAndSweepsWhatTheViewDraws) {
  StartedPanel started("massnet");
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0.5, 0.25);
  ConstructionSection& section = *window.Construct;
  EXPECT_TRUE(started.InGroup("construction").empty());
  section.Show->setChecked(true);
  EXPECT_TRUE(started.additions.OverlayOn("construction"));
  const std::size_t all = started.InGroup("construction").size();
  EXPECT_GT(all, 0u);
  EXPECT_FALSE(section.Step->isEnabled());  // at the last level
  section.Back->click();
  section.Back->click();
  EXPECT_LT(started.InGroup("construction").size(), all);
  const ConstructSpot spot{0, 0.5, 0.25, ConstructOrder::kUFirst};
  const Outcome<PointConstruction> construction = ConstructionAt(started.record, started.panel.State(), spot);
  const StepsText text = StepsTextOf(construction, 4, spot.order);
  EXPECT_EQ(section.Level->text().toStdString(), text.level);
  ASSERT_EQ(section.Points->rowCount(), int(text.rows.size()));
  ASSERT_EQ(section.Points->columnCount(), 4);  // with the weights
  for (int row = 0; row < section.Points->rowCount(); ++row)
    for (int column = 0; column < 4; ++column)
      ASSERT_EQ(section.Points->item(row, column)->text().toStdString(),
                text.rows[std::size_t(row)][std::size_t(column)].text);

  section.SweepV->click();
  EXPECT_TRUE(section.Timer->isActive());
  EXPECT_EQ(window.VSlider->value(), 0);
  while (section.Timer->isActive()) section.NextFrame();
  EXPECT_EQ(window.VSlider->value(), kProbeSpotSteps);
  EXPECT_EQ(window.USlider->value(), 500);
  EXPECT_EQ(started.additions.Steps().Trail().size(), std::size_t(kSweepSegments) + 1);

  window.hide();  // built at the probe: gone with it
  EXPECT_FALSE(started.additions.OverlayOn("construction"));
  EXPECT_TRUE(started.InGroup("construction").empty());
}

// Needs a program with two patches: the chooser is visible here, while it stays hidden for
// fournet. The term labels start with Q for the second patch, which shows that the table follows
// the chosen patch too.
TEST(ProbeWindowTest, PatchChooserProbesTheSecondPatch) {
  StartedPanel started("netjoin");
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(1, 0.5, 0.5);
  EXPECT_TRUE(window.PatchChooser->isVisible());
  EXPECT_EQ(window.PatchChooser->currentIndex(), 1);
  TPoint3D want;
  started.record.module.patches[1].SurfacePoint(started.panel.State(), want, 0.5, 0.5);
  EXPECT_EQ(window.Shown()->point, want);
  EXPECT_EQ(window.Terms->item(0, 0)->text(), "Q[0][0]");
}

TEST(ProbeWindowTest, BasisPlotShowsTheProgramsBlends) {
  StartedPanel started("fournet");
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0.3, 0.6);
  const auto& curves = window.Plot->Curves(true);
  ASSERT_EQ(curves.size(), 4u);
  // Compared without tolerance: the plotted samples must be the very values BezierBasis returns.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(curves[k][50], BezierBasis(k, 0.5));  // sample 50: t = 1/2
  EXPECT_EQ(window.Plot->Marker(false), 0.6);
}

// Blends of another family along v: the cubic Bernstein polynomials along u
// and the linear blend along v, each panel with its own curves and names.
TEST(ProbeWindowTest, BasisPlotNamesEachDirectionsFunctions) {
  static constexpr const char* kAlongU[] = {"B0", "B1", "B2", "B3"};
  static constexpr const char* kAlongV[] = {"1 - t", "t"};
  const BlendFamily ruled{"Bernstein by linear", kAlongU, kAlongV,
                          [](const SurfaceState&, bool along_u, double t, double, double* out) {
                            for (int k = 0; k < (along_u ? 4 : 2); ++k)
                              out[k] = along_u ? BezierBasis(k, t) : k == 0 ? 1 - t : t;
                          }};
  BasisPlot plot(ruled);
  plot.resize(520, 200);
  plot.SetParameters(SurfaceState{}, 0.25, 0.75);
  ASSERT_EQ(plot.Curves(true).size(), 4u);
  ASSERT_EQ(plot.Curves(false).size(), 2u);
  EXPECT_EQ(plot.Curves(false)[0][25], 0.75);  // 1 - t at t = 1/4
  EXPECT_EQ(plot.LayoutOf(true).names.size(), 4u);
  EXPECT_EQ(plot.LayoutOf(false).names.size(), 2u);
  const QFontMetricsF metrics(plot.font());
  EXPECT_EQ(plot.LayoutOf(false).names[0].width(), metrics.horizontalAdvance("1 - t"));
}

// The rational basis along u at the current v: its four functions sum to 1
// and, with m11 raised, R1 outweighs the cubic Bernstein B1 at the middle.
TEST(ProbeWindowTest, MassnetPlotsTheRationalBasis) {
  // Only the ratios of the weights matter. With the other weights equal and m11 five times as
  // large, at u = v = 1/2 the denominator is 1 + 4 (3/8)(3/8) = 1.5625 and R1 = (3/8)(1 + 4 * 3/8)
  // / 1.5625 = 0.6, against B1 = 0.375.
  StartedPanel started("massnet");
  started.panel.SpinEditM[1][1]->SetValue(500);
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0.5, 0.5);
  const auto& curves = window.Plot->Curves(true);
  ASSERT_EQ(curves.size(), 4u);
  for (int s = 0; s < BasisPlot::kSamples; s += 10)
    EXPECT_NEAR(curves[0][s] + curves[1][s] + curves[2][s] + curves[3][s], 1, 1e-15);
  EXPECT_GT(curves[1][50], BezierBasis(1, 0.5));
}

// At (0, 0) every Bernstein product but the first is zero, so the denominator is the weight m00
// alone, and setting it to 0 leaves nothing to divide by. The window must then report no point and
// empty its table, the sum row included.
TEST(ProbeWindowTest, NoPointWhereTheDenominatorVanishes) {
  StartedPanel started("massnet");
  started.panel.SpinEditM[0][0]->SetValue(0);
  ProbeWindow window(started.panel, started.additions);
  window.ShowAt(0, 0, 0);
  EXPECT_FALSE(window.Shown());
  EXPECT_TRUE(window.PointText->text().contains("no point"));
  EXPECT_EQ(window.Terms->rowCount(), 0);
}

TEST(SeamWindowTest, VerdictFollowsTheBreakToggle) {
  StartedPanel started("netjoin");
  {
    // The window lives in its own block so that it is destroyed while the join is still broken.
    // The check after the block then shows that the break is kept with the panel's state and does
    // not end with the window.
    SeamWindow window(started.panel, started.additions);
    window.show();
    EXPECT_TRUE(started.additions.OverlayOn("seam"));
    EXPECT_TRUE(window.Verdict->text().contains("C1"));
    EXPECT_EQ(window.Table->rowCount(), 11);
    window.BreakJoin->setChecked(true);
    EXPECT_TRUE(window.Verdict->text().contains("C0"));
    EXPECT_EQ(window.Table->item(0, 2)->text(), "180");
    // Nothing asks for a redraw here; the toggle itself has to bring one about.
    EXPECT_FALSE(started.InGroup("seam").empty());  // redrawn broken
    window.BreakJoin->setChecked(false);
    EXPECT_TRUE(window.Verdict->text().contains("C1"));
    window.BreakJoin->setChecked(true);
  }
  EXPECT_EQ(InspectSeam(started.record.module, started.panel.State()).continuity, 0);
}

// The break belongs to the view it was made in: another panel of the same
// program starts joined.
TEST(SeamWindowTest, TheBreakIsTheViewsAlone) {
  StartedPanel broken("weavejoin");
  broken.additions.SetJoinBroken(true);
  // Continuity is the order of the join: 0 for C0, 2 for C2, and -1 when the patches do not even
  // meet in position.
  EXPECT_EQ(InspectSeam(broken.record.module, broken.panel.State()).continuity, -1);
  StartedPanel other("weavejoin");
  EXPECT_EQ(InspectSeam(other.record.module, other.panel.State()).continuity, 2);
}

TEST(MeshPickTest, FindsTheGridPointUnderAPixel) {
  StartedPanel started("netjoin");
  const SurfaceState state = started.panel.State();
  const std::vector<TPoint3D> mesh = started.record.module.patches[1].EvaluateMesh(state);
  const TDraw3D view = PictureMapping(started.panel.Shown().view);
  // The mesh has 21 points a row with u choosing the row, so index 4 * 21 + 10 is u = 4/20 = 0.2,
  // v = 10/20 = 0.5. The query below is one pixel to the right of it, within the reach of 4.
  const PixelPos pixel = view.PixelOf(mesh[4 * 21 + 10]);
  const std::optional<ProbeSpot> spot =
      NearestMeshPoint(view, started.record.module, state, {pixel.x + 1, pixel.y}, 4);
  ASSERT_TRUE(spot);
  // The pixel of patch 2's point (0.2, 0.5), unless patch 1 has a point on it.
  const PixelPos found = view.PixelOf(
      started.record.module.patches[spot->patch].EvaluateMesh(state)[std::size_t(std::lround(spot->u * 20)) * 21 +
                                                                 std::size_t(std::lround(spot->v * 20))]);
  // The intended point is itself one pixel from the query, so whatever is nearest can be no
  // farther away. Checking the distance rather than the patch and parameters allows for several
  // mesh points sharing a pixel.
  EXPECT_LE(std::abs(found.x - pixel.x - 1) + std::abs(found.y - pixel.y), 1);
  EXPECT_FALSE(NearestMeshPoint(view, started.record.module, state, {-100, -100}, 4));
}

TEST(MeshPickTest, ReturnsTheGridParameters) {
  StartedPanel started("fournet");
  const SurfaceState state = started.panel.State();
  const std::vector<TPoint3D> mesh = started.record.module.patches[0].EvaluateMesh(state);
  const TDraw3D view = PictureMapping(started.panel.Shown().view);
  const std::optional<ProbeSpot> spot =
      NearestMeshPoint(view, started.record.module, state, view.PixelOf(mesh[20 * 21]), 0);
  ASSERT_TRUE(spot);
  EXPECT_EQ(spot->u, 1);  // the last grid value, just above 1, as 1
  EXPECT_EQ(spot->v, 0);
}

class OverlaySwitchTest : public testing::TestWithParam<ProgramRecord> {};

// Every overlay on and off again, the palette there and back, the join broken
// and restored: the next picture is the program's own, call for call and pixel
// for pixel, pen width included.
TEST_P(OverlaySwitchTest, SwitchedOffLeavesThePictureAsItWas) {
  const std::string name(GetParam().name);
  StartedPanel fresh(name.c_str());
  const std::vector<DrawCall> want = fresh.LastPicture();
  const QImage want_image = RasterImage(fresh.panel.Shown().image).copy();

  StartedPanel used(name.c_str());
  // The same list is tried on every program. A program refuses an overlay it does not offer by
  // returning false, which is ignored here, so the loop switches on whatever there is.
  for (const char* overlay : {"ghost", "bezier", "spans", "layers", "normals", "net-points", "probe", "seam"})
    used.additions.SetOverlay(overlay, true);
  used.additions.SetProbe(ProbeSpot{0, 0.5, 0.5});
  used.additions.SetPalette(Palette::kSafe);
  used.additions.SetJoinBroken(true);
  // Draws once with everything on, so that anything this picture leaves behind would show in the
  // comparison below.
  used.panel.ChangeView();
  for (const char* overlay : {"ghost", "bezier", "spans", "layers", "normals", "net-points", "probe", "seam"})
    used.additions.SetOverlay(overlay, false);
  used.additions.SetPalette(Palette::kDefault);
  used.additions.SetJoinBroken(false);
  // Ends with the same call that made the fresh panel's picture, so both results come about in the
  // same way.
  used.panel.Construction();
  EXPECT_TRUE(SameCalls(used.LastPicture(), want));
  EXPECT_EQ(RasterImage(used.panel.Shown().image).copy(), want_image);
  EXPECT_TRUE(used.panel.Shown().labels.empty());
}

TEST_P(OverlaySwitchTest, SafePaletteKeepsThePicturesColoursApart) {
  StartedPanel started(std::string(GetParam().name).c_str());
  std::vector<Rgb> defaults, safe;
  // Adds a colour only if it is new, so the list sizes count distinct colours.
  auto add = [](std::vector<Rgb>& list, Rgb c) {
    for (Rgb known : list)
      if (known == c) return;
    list.push_back(c);
  };
  for (const DrawCall& call : started.LastPicture()) add(defaults, call.color);
  started.additions.SetPalette(Palette::kSafe);
  const std::vector<DrawCall> calls = started.LastPicture();
  for (const DrawCall& call : calls) add(safe, call.color);
  // Two colours that the safe palette merged would make its list shorter, say 2 against 3. The
  // loop after it also demands that no default colour is left, which fails if SetPalette does not
  // redraw.
  EXPECT_EQ(safe.size(), defaults.size());
  for (Rgb c : defaults) EXPECT_EQ(std::find(safe.begin(), safe.end(), c), safe.end()) << int(c.red);
}

INSTANTIATE_TEST_SUITE_P(Programs, OverlaySwitchTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Here ghost is a name that fournet does not offer, and fournet has no join to break. Both setters
// must say so by returning false, and the refused overlay must stay off.
TEST(OverlaySwitchTest, UnknownOverlayIsRefused) {
  StartedPanel started("fournet");
  EXPECT_FALSE(started.additions.SetOverlay("ghost", true));
  EXPECT_FALSE(started.additions.OverlayOn("ghost"));
  EXPECT_FALSE(started.additions.SetJoinBroken(true));
}

}  // namespace

namespace {

// Six digits, rounding noise as 0; the exact value in the tooltip.
TEST(ReadableProbeTest, ThePointAndTheTermsShowSixDigitsAndNoiseAsZero) {
  StartedPanel started("fournet");
  ProbeWindow window(started.panel, started.additions);
  // Each component of a vector's line as the %g of six digits prints it
  // (the independent reading), or 0 where it is noise beside the largest.
  auto six = [](double value, double largest) {
    if (std::fabs(value) < 1e-9 * largest) return QString("0");
    char printed[32];  // the C library's %g: ties to even, as the exact binary value says
    std::snprintf(printed, sizeof printed, "%.6g", value);
    QString text(printed);
    return text.replace("e+0", "e").replace("e-0", "e-").replace("e+", "e");
  };
  auto line = [&six](const char* name, const TPoint3D& v) {
    const double largest = std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
    return QString("%1 = (%2, %3, %4)").arg(name, six(v.x, largest), six(v.y, largest), six(v.z, largest));
  };
  for (const auto& [u, v] : {std::pair(0.3, 0.7), std::pair(0.5, 0.5), std::pair(0.0, 0.0), std::pair(1.0, 0.5)}) {
    window.ShowAt(0, u, v);
    ASSERT_TRUE(window.Shown());
    const ProbeResult& p = *window.Shown();
    for (const auto& [name, vector] : {std::pair("S", p.point), std::pair("S_u", p.du), std::pair("S_v", p.dv),
                                       std::pair("S_uu", p.duu), std::pair("S_uv", p.duv),
                                       std::pair("S_vv", p.dvv)}) {
      EXPECT_TRUE(window.PointText->text().contains(line(name, vector)))
          << line(name, vector).toStdString() << " in " << window.PointText->text().toStdString();
      EXPECT_TRUE(window.PointText->toolTip().contains(QString::fromStdString(ShortestText(vector.y))));
    }
    for (int row = 0; row + 1 < window.Terms->rowCount(); ++row) {
      const double coefficient = p.terms[std::size_t(row)].coefficient;
      EXPECT_EQ(window.Terms->item(row, 1)->toolTip(), QString::fromStdString(ShortestText(coefficient)));
      EXPECT_LE(window.Terms->item(row, 1)->text().size(), 12);  // "-1.23457e-10" at most
    }
  }
}

// The seam of netjoin's smooth join jumps by rounding noise only: the
// table shows 0 where the exact value (in the tooltip) is such noise, and
// every row is shown whole. The built-in net's whole numbers join exactly;
// 0.37 of them makes the reflected row round, and some jumps noise.
TEST(ReadableSeamTest, NoiseIsShownAsZeroAndEveryRowIsSeen) {
  StartedPanel started("netjoin");
  SurfaceData scaled = started.panel.State().data;
  for (PointGrid& grid : scaled)
    for (TPoint3D& p : grid.points) p = Times(0.37, p);
  ASSERT_TRUE(started.panel.SetData(scaled));
  started.panel.Construction();
  SeamWindow window(started.panel, started.additions);
  window.show();
  const SeamReport report = InspectSeam(started.record.module, started.panel.State());
  int noise = 0;
  for (int row = 0; row < window.Table->rowCount(); ++row) {
    const double jump = report.samples[std::size_t(row)].d1_jump;
    const QTableWidgetItem* item = window.Table->item(row, 2);
    EXPECT_EQ(item->toolTip(), QString::fromStdString(ShortestText(jump)));
    if (jump != 0 && jump < 1e-9) {
      ++noise;
      EXPECT_EQ(item->text(), "0");
    }
  }
  const QRect last = window.Table->visualItemRect(window.Table->item(window.Table->rowCount() - 1, 0));
  EXPECT_LE(last.bottom(), window.Table->viewport()->height()) << "the last row is cut off";
  // Nothing lies over the table: the verdict, two lines wrapped, comes below it.
  EXPECT_GT(window.Verdict->geometry().top(), window.Table->geometry().bottom());
  EXPECT_GE(window.Verdict->height(), window.Verdict->heightForWidth(window.Verdict->width()));
  EXPECT_GT(window.BreakJoin->geometry().top(), window.Verdict->geometry().bottom());
  EXPECT_GT(noise, 0);  // the case the rule is for is met
}

}  // namespace

namespace {

// The basis plot's legend: no name over another or over an axis label, and
// none cut off by the widget's edge, for every program's blends.
TEST(BasisPlotLegendTest, NoNameOverlapsAnotherOrIsCutOff) {
  for (const ProgramRecord& program : AllPrograms()) {
    StartedPanel started(std::string(program.name).c_str());
    ProbeWindow window(started.panel, started.additions);
    window.ShowAt(0, 0.5, 0.5);
    for (bool along_u : {true, false}) {
      SCOPED_TRACE(std::string(program.name) + (along_u ? " along u" : " along v"));
      const BasisPlot::Layout layout = window.Plot->LayoutOf(along_u);
      ASSERT_EQ(layout.names.size(), window.Plot->Curves(along_u).size());
      EXPECT_GT(layout.plot.height(), 50);
      const QRectF widget(window.Plot->rect());
      std::vector<QRectF> texts = layout.names;
      texts.insert(texts.end(), layout.axis_labels.begin(), layout.axis_labels.end());
      for (std::size_t a = 0; a < texts.size(); ++a) {
        EXPECT_TRUE(widget.contains(texts[a])) << a;
        EXPECT_FALSE(texts[a].intersects(layout.plot.adjusted(0, 0, 0, -1)) && a < layout.names.size()) << a;
        for (std::size_t b = a + 1; b < texts.size(); ++b) EXPECT_FALSE(texts[a].intersects(texts[b])) << a << " " << b;
      }
    }
  }
}

}  // namespace
