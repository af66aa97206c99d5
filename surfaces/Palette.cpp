#include "Palette.h"

namespace {

constexpr Rgb kVermillion{213, 94, 0}, kBlue{0, 114, 178};
constexpr Rgb kBluishGreen{0, 158, 115}, kOrange{230, 159, 0}, kReddishPurple{204, 121, 167};
constexpr Rgb kBlack{0, 0, 0};

// Every colour the programs draw with. Colours that share a picture get
// different replacements: rows, columns and mesh; netjoin's two nets and two
// meshes; tangentgrid's two tangent colours and mesh; edgeweave's mesh and
// four boundary curves.
constexpr ColorSwap kSafeSwaps[] = {
    {{200, 0, 0}, kVermillion},      // net rows, first net, red meshes
    {{0, 180, 0}, kBlack},           // net columns: sky blue is too near the blue mesh
    {{0, 0, 200}, kBlue},            // blue meshes, second net
    {{0, 200, 0}, kBluishGreen},     // netjoin's first mesh
    {{200, 0, 200}, kReddishPurple}, // netjoin's second mesh
    {{150, 0, 0}, kVermillion},      // tangents along v
    {{0, 150, 0}, kBlack},           // tangents along u
    {{255, 0, 0}, kOrange},          // edgeweave's curve u = 0
    {{0, 128, 0}, kBlue},            // curve v = 1
    {{96, 0, 64}, kBlack},           // curve v = 0
    {{160, 160, 0}, kBluishGreen},   // curve u = 1
};
constexpr ColorMap kSafeColors{kSafeSwaps};

}  // namespace

const ColorMap* PaletteColors(Palette palette) {
  return palette == Palette::kSafe ? &kSafeColors : nullptr;
}

std::optional<Palette> PaletteNamed(std::string_view name) {
  if (name == "default") return Palette::kDefault;
  if (name == "safe") return Palette::kSafe;
  return std::nullopt;
}
