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

std::array<TensorNet, 2> JoinedNets(const SurfaceState& state) {
  TensorNet first = NetOf(state.data[0]);
  const PointGrid& join_row = state.data[1];
  TensorNet second{4, 4, std::vector<TPoint3D>(16)};
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 0; j < 4; ++j) second.At(i, j) = first.At(i + 1, j);
  for (std::size_t j = 0; j < 4; ++j) second.At(3, j) = join_row.At(0, int(j));
  if (state.join_broken)
    for (std::size_t j = 0; j < 4; ++j) second.At(0, j) = Plus(second.At(0, j), kJoinBreak);
  return {std::move(first), std::move(second)};
}

std::vector<LabelledPoint> NetPoints(const SurfaceState& state) {
  std::vector<LabelledPoint> points;
  AppendLabelledNet(points, JoinedNets(state)[0].View(), "P");
  AppendLabelledNet(points, NetOf(state.data[1]).View(), "J");
  return AsThePatchUsesThem(std::move(points));
}

void DrawSpans(TDraw3D& view, const OverlayContext& context) {
  CoonsNet first, second;
  CopyNet(JoinedNets(context.state)[0], first);
  CopyNet(JoinedNets(context.state)[1], second);
  const CoonsNet* const spans[] = {&first, &second};
  DrawSpanNets(view, spans, 2);
}

void DrawBothPatches(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  const std::array<TensorNet, 2> nets = JoinedNets(state);
  Patches::DrawMesh(view, Alfa, Beta, nets[0], kFirstColor);
  Patches::DrawMesh(view, Alfa, Beta, nets[1], kSecondColor);
  view.Repaint();
}

}  // namespace weavejoin
