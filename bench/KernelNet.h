#pragma once

#include <Geom_BezierSurface.hxx>

#include "surfaces/SurfaceData.h"

// The benchmarks' degree-25 net for anynet (26 x 26 points, a wavy net over
// a 500 x 500 square), and the same patch as the general geometry kernel
// holds it.
constexpr int kKernelNetPoints = 26;
SurfaceData KernelNet();
Handle(Geom_BezierSurface) KernelSurface(const PointGrid& net);
