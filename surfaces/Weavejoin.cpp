/*
 * Derives the nets of the two patches from the state's two tables and draws them. The second net
 * is rebuilt from the first on each call and never stored, so an edit to a shared row reaches both
 * patches. Tables are found by position: 0 is the first net, 1 the join row, in the order
 * BuiltInData lists them.
 */
#include "Weavejoin.h"

#include "CoonsSpans.h"
#include "NetPoints.h"

namespace weavejoin {
namespace {

// Rows 1 to 3 are cornerweave's; row 0 lies at x = -300.
constexpr CoonsNet kFirstPatch = {
    {{-300, -150, -90}, {-300, -50, -40}, {-300, 100, -20}, {-300, 150, -100}},
    {{-50, -150, 40}, {-50, -50, 120}, {-50, 50, 140}, {-50, 150, -30}},
    {{50, -150, 20}, {50, -50, 90}, {50, 50, 100}, {50, 150, -50}},
    {{150, -150, -40}, {150, -50, 40}, {150, 100, -40}, {150, 150, -110}},
};
constexpr TPoint3D kJoinRow[1][4] = {
    {{150, 250, 160}, {150, 350, 110}, {150, 450, 110}, {150, 550, 160}}};
constexpr Rgb kFirstColor{0, 0, 200}, kSecondColor{200, 0, 0};

}  // namespace

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("first_net", kFirstPatch),
                                    MakeGrid("join_row", kJoinRow)};
  return kData;
}

std::array<Net4, 2> JoinedNets(const SurfaceState& state) {
  std::array<Net4, 2> nets;
  CopyGrid(state.data[0], nets[0].at);
  TPoint3D join_row[1][4];
  CopyGrid(state.data[1], join_row);
  CoonsNet& second = nets[1].at;
  // Rows 1, 2, 3 of the first net become rows 0, 1, 2 here: with the built-in data, second[0][0]
  // is {-50, -150, 40}.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j) second[i][j] = nets[0].at[i + 1][j];
  for (int j = 0; j < 4; ++j) second[3][j] = join_row[0][j];
  // Runs after the copy, so the first net keeps its row: second[0][0] rises from z = 40 to 100
  // while nets[0].at[1][0] stays at 40.
  if (state.join_broken)
    for (int j = 0; j < 4; ++j) second[0][j] = Plus(second[0][j], kJoinBreak);
  return nets;
}

// Lists 16 + 4 points. The second net's other rows are copies, so they get no labels of their own.
std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  TPoint3D join_row[1][4];
  CopyGrid(state.data[1], join_row);
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, JoinedNets(state)[0].at, "P");
  AppendLabelledNet(points, join_row, "J");
  return points;
}

void DrawSpans(TDraw3D& view, const OverlayContext& context) {
  const std::array<Net4, 2> nets = JoinedNets(context.state);
  // These point into the local nets, which must live until DrawSpanNets returns.
  const CoonsNet* const spans[] = {&nets[0].at, &nets[1].at};
  DrawSpanNets(view, spans, 2);
}

void DrawBothPatches(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  const std::array<Net4, 2> nets = JoinedNets(state);
  DrawCoonsSurface(view, Alfa, Beta, nets[0].at, kFirstColor);
  DrawCoonsSurface(view, Alfa, Beta, nets[1].at, kSecondColor);
  view.Repaint();
}

}  // namespace weavejoin
