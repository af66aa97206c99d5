#pragma once

// The programs' blending functions with their first and second derivatives,
// for the probe and the seam inspector. Each indexes its functions as the
// program's own basis does.
struct DifferentiableBasis {
  double (*value)(int k, double t);  // the program's own basis function
  double (*d1)(int k, double t);
  double (*d2)(int k, double t);
};

// The Bernstein polynomial of degree n and index k at t (0 outside 0..n),
// and its first and second derivatives.
double BernsteinOfDegree(int n, int k, double t);
double BernsteinD1(int n, int k, double t);
double BernsteinD2(int n, int k, double t);

extern const DifferentiableBasis kCubicBezierBasis;     // BezierBasis
extern const DifferentiableBasis kFergusonBasis;        // the Hermite functions
extern const DifferentiableBasis kCoonsCubicBasis;      // the B-spline blends over 36
