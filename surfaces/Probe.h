#pragma once

#include <string>
#include <vector>

#include "Graph3d/Point3D.h"
#include "SurfaceJet.h"

// One term of a patch point's construction: a control point, tangent, twist,
// boundary-curve point or corner, with the blending value that multiplies it.
struct ProbeTerm {
  std::string label;
  double coefficient = 0;
  TPoint3D vector;
};

// What the probe tells of a patch at (u, v).
struct ProbeResult {
  TPoint3D point;  // the patch's own SurfacePoint, bit for bit
  TPoint3D du, dv;         // the partial derivatives, from the derivatives of the basis
  TPoint3D duu, duv, dvv;  // the second ones (duu also for the seam between joined patches)
  // The unit normal du x dv / |du x dv|; zero, with normal_defined false, where
  // the cross product vanishes (a collapsed edge, parallel tangents).
  TPoint3D normal;
  bool normal_defined = false;
  // The sum of coefficient * vector over the terms is the point.
  std::vector<ProbeTerm> terms;
};

// The probe's point and derivatives as a jet (for its curvature).
inline SurfaceJet JetOf(const ProbeResult& p) { return {p.point, p.du, p.dv, p.duu, p.duv, p.dvv}; }

// The unit normal du x dv / |du x dv| into normal, or false where it is
// undefined: |du x dv| at most 1e-12 of |du| |dv| (or either vanishes).
bool UnitNormal(const TPoint3D& du, const TPoint3D& dv, TPoint3D& normal);

// Sets normal and normal_defined from du and dv (UnitNormal).
void SetNormal(ProbeResult& result);

// The sum of coefficient * vector over the terms, in extended precision.
TPoint3D SumOfTerms(const std::vector<ProbeTerm>& terms);

// Small vector arithmetic for the construction's geometry.
TPoint3D Plus(const TPoint3D& a, const TPoint3D& b);
TPoint3D Minus(const TPoint3D& a, const TPoint3D& b);
TPoint3D Times(double s, const TPoint3D& a);
TPoint3D Cross(const TPoint3D& a, const TPoint3D& b);
double Length(const TPoint3D& a);

// "P[i][j]", the label of a net's control point.
std::string NetLabel(const char* net, int i, int j);
