#pragma once

#include "BezierCubic.h"

// The bicubic Bezier nets of the other cubic patches: the same surface, as
// control points.

// A Ferguson patch's data, indexed as tangentgrid's Hermite matrix (0 the
// tangent at parameter 0, 1 the point at 0, 2 the point at 1, 3 the tangent
// at 1, in u by row and in v by column). Along each direction the Hermite
// functions are Bernstein sums: point at 0 = B0 + B1, point at 1 = B2 + B3,
// tangent at 0 = B1 / 3, tangent at 1 = -B2 / 3; so a curve's Bezier points
// are P0, P0 + T0/3, P1 - T1/3, P1, and inside, e.g.
// b11 = P00 + (Pu00 + Pv00) / 3 + twist00 / 9.
void FergusonToBezier(const TPoint3D (&hermite)[4][4], BezierNet& bezier);

// One span of the uniform cubic B-spline patch of the net, scaled by `scale`:
// along each direction the Bezier points are (P0 + 4 P1 + P2) / 6,
// (2 P1 + P2) / 3, (P1 + 2 P2) / 3, (P1 + 4 P2 + P3) / 6. The Coons cubic
// blends are the B-spline's over 6, so that patch is the B-spline patch over
// 36: scale 1 / 36.
void BSplineSpanToBezier(const TPoint3D (&net)[4][4], double scale, BezierNet& bezier);
