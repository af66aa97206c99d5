#pragma once

#include "Point3D.h"

// Picture-plane images (u, v) of the unit vectors of the model axes.
struct TAxonMatrix {
  PicturePoint x;
  PicturePoint y;
  PicturePoint z;
};

struct Axonometry {
  TPoint3D view_dir;  // unit vector from the origin towards the viewer
  TAxonMatrix matrix;
};

// The orthographic axonometry for a horizontal angle A and a vertical angle B
// in degrees, read off the trace triangle of the picture plane. A horizontal
// or vertical angle of exactly 0 puts a trace point at infinity and throws
// FloatFault (division by zero).
Axonometry ComputeAxonometry(double A, double B);

// Degrees to radians as (pi * angle) * (1/180) in extended precision.
double DegreesToRadians(double angle);

// The sine and cosine the view takes of an angle in radians, the same on
// every build: rounded once to the nearest double (RoundedTrig.h), as the
// desktop's C library gives them at every angle a view takes but two sines,
// which keep the library's value.
double ViewSin(double radians);
double ViewCos(double radians);

// The picture-plane image of P under the matrix (inline: twice per segment).
inline PicturePoint ProjectPoint(const TAxonMatrix& m, const TPoint3D& P) {
  return PicturePoint{(m.x.u * P.x + m.y.u * P.y) + m.z.u * P.z,
                      (m.x.v * P.x + m.y.v * P.y) + m.z.v * P.z};
}
