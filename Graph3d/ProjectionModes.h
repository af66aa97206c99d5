#pragma once

#include "Point3D.h"

// Projection modes held in TDraw3D::ProjMode.
constexpr unsigned kParallelMode = 1;   // 0 and 1: axonometric
constexpr unsigned kCentralMode = 2;
constexpr unsigned kSphericalMode = 3;  // 3 and above

// Where the line from the eye through P meets the plane through the origin
// perpendicular to view_dir. P - eye parallel to that plane throws FloatFault.
TPoint3D CentralProject(const TPoint3D& eye, const TPoint3D& view_dir, const TPoint3D& P);

// The point on the ray from the eye towards P at distance |eye| - 1 from the
// eye. P at the eye throws FloatFault.
TPoint3D SphereProject(const TPoint3D& eye, const TPoint3D& P);

// Spherical segments are drawn through 21 samples at t = 0, 0.05, ..., 1.
constexpr int kSegmentSamples = 21;
constexpr double kSegmentStep = 0.05;

// Sample k of the segment P1 P2 at parameter t.
TPoint3D SegmentSample(const TPoint3D& P1, const TPoint3D& P2, double t);
