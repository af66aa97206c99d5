#include "Netjoin.h"
#include "Graph3d/Extended.h"


namespace netjoin {
namespace {

constexpr BezierNet kFirstNet = {
    {{-150, -200, -20}, {-50, -200, 150}, {40, -200, 150}, {150, -200, -80}},
    {{-150, -130, 10}, {-50, -130, 120}, {40, -130, 120}, {150, -130, 30}},
    {{-150, -50, 15}, {-50, -50, 70}, {40, -50, 70}, {150, -50, 35}},
    {{-150, 0, -50}, {-50, 0, 25}, {40, 0, 25}, {150, 0, -50}},
};
// The second net's own rows 2 and 3.
constexpr TPoint3D kSecondNetFreeRows[2][4] = {
    {{-150, 150, -80}, {-50, 150, -100}, {40, 150, -100}, {150, 150, -110}},
    {{-150, 220, 50}, {-50, 220, -60}, {40, 220, -60}, {150, 220, 70}},
};
// Each net has one colour for its rows and columns alike, which tells the two nets apart.
constexpr Rgb kFirstNetColor{200, 0, 0}, kFirstSurfaceColor{0, 200, 0};
constexpr Rgb kSecondNetColor{0, 0, 200}, kSecondSurfaceColor{200, 0, 200};

// 2 * a - b in extended precision.
double Reflect(double a, double b) { return static_cast<double>(Extended(2) * a - b); }

}  // namespace

const SurfaceData& BuiltInData() {
  static const SurfaceData kData = {MakeGrid("first_net", kFirstNet),
                                    MakeGrid("second_net_rows", kSecondNetFreeRows)};
  return kData;
}

std::array<TensorNet, 2> JoinedNets(const SurfaceState& state) {
  TensorNet first = NetOf(state.data[0]);
  TensorNet second{4, 4, std::vector<TPoint3D>(16)};
  for (std::size_t k = 0; k < 4; ++k) {
    second.At(0, k) = first.At(3, k);
    // Row 1 mirrors the first net's row 2 in its row 3, which both nets
    // share: equal first derivatives in u across the common boundary.
    const TPoint3D& last = first.At(3, k);
    const TPoint3D& before = first.At(2, k);
    second.At(1, k) = TPoint3D{Reflect(last.x, before.x), Reflect(last.y, before.y),
                               Reflect(last.z, before.z)};
    if (state.join_broken) second.At(1, k) = Plus(second.At(1, k), kJoinBreak);
  }
  const PointGrid& free_rows = state.data[1];
  for (std::size_t i = 2; i < 4; ++i)
    for (std::size_t j = 0; j < 4; ++j) second.At(i, j) = free_rows.At(int(i) - 2, int(j));
  return {std::move(first), std::move(second)};
}

void DrawBothPatches(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta) {
  const std::array<TensorNet, 2> nets = JoinedNets(state);
  Patches::DrawNetAndMesh(view, Alfa, Beta, nets[0],
                          {kFirstNetColor, kFirstNetColor, kFirstSurfaceColor});
  Patches::DrawNetAndMesh(view, Alfa, Beta, nets[1],
                          {kSecondNetColor, kSecondNetColor, kSecondSurfaceColor});
  view.Repaint();
}

}  // namespace netjoin
