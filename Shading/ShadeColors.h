#pragma once

#include <array>

#include "Graph3d/Color.h"
#include "Shading.h"
#include "surfaces/SurfaceJet.h"
#include "surfaces/Palette.h"

// Where du x dv vanishes the surface has no normal: such a pixel has a colour
// of its own, apart from every scale and both sides.
inline constexpr Rgb kNoNormalColor{0, 170, 90};

// The colour of a point of the surface seen from `towards` (unit, towards the
// viewer) with unit normal n, lit by a light over the viewer's left shoulder;
// its front side (n towards the viewer) blue, its back orange.
Rgb LitColor(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up, const TPoint3D& right);

// Light or dark: the stripe that the view's ray, reflected at the point with
// unit normal n (turned to the viewer), meets among parallel light and dark
// stripes at infinity that run at `angle` degrees from horizontal in the
// picture: the reflected ray's angle theta about their direction, from the
// view's direction towards towards x along, falls in stripe
// floor(theta * stripes / pi), light where that is even. The back side's
// stripes are tinted. Products, sums and square roots alone: the same
// pixels on every platform.
Rgb ZebraColor(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up,
               const TPoint3D& right, int stripes, double angle);

// The same with what depends on the view and the stripes alone worked out
// once, for every pixel of a picture: the same colours.
class ZebraStripes {
 public:
  ZebraStripes(const TPoint3D& towards, const TPoint3D& up, const TPoint3D& right, int stripes,
               double angle);
  Rgb ColorOf(const TPoint3D& n) const;

 private:
  TPoint3D towards_, across_;
  int stripes_;
  // The cosine and sine of each boundary k pi / stripes, k = 0..stripes.
  std::array<double, kMaxStripes + 1> cos_, sin_;
};

// A value on a diverging scale: t in -1..1 (clamped) from blue through white
// to red, or, in the safe palette, from purple through white to orange.
Rgb DivergingColor(double t, Palette palette);
