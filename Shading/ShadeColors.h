#pragma once

#include "Graph3d/Color.h"
#include "Shading.h"
#include "SurfaceJet.h"
#include "surfaces/Palette.h"

// Where du x dv vanishes the surface has no normal: such a pixel has a colour
// of its own, apart from every scale and both sides.
inline constexpr Rgb kNoNormalColor{0, 170, 90};

// The colour of a point of the surface seen from `towards` (unit, towards the
// viewer) with unit normal n, lit by a light over the viewer's left shoulder;
// its front side (n towards the viewer) blue, its back orange.
Rgb LitColor(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up, const TPoint3D& right);

// Where the view's ray, reflected at the point with unit normal n (turned to
// the viewer), meets the stripes: stripe k spans phases k..k+1, `stripes` of
// them over half a turn about the stripes' direction, `angle` degrees from
// horizontal in the picture. Continuous where the normal is, but for a jump
// of 2 * stripes where the reflected ray points straight away.
double ZebraPhase(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up,
                  const TPoint3D& right, int stripes, double angle);

// Light or dark: the stripe that the view's ray, reflected at the point with
// normal n, meets among `stripes` pairs of parallel light stripes at
// infinity, running at `angle` degrees from horizontal in the picture. The
// back side's stripes are tinted.
Rgb ZebraColor(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up,
               const TPoint3D& right, int stripes, double angle);

// A value on a diverging scale: t in -1..1 (clamped) from blue through white
// to red, or, in the safe palette, from purple through white to orange.
Rgb DivergingColor(double t, Palette palette);
