#pragma once

#include "SurfaceData.h"

// A Bezier net of one degree more along u (one row more; rows are blended by
// u) or along v (one column more), for the same patch: with n the degree,
// P'_i = i/(n+1) P_{i-1} + (1 - i/(n+1)) P_i for i = 0..n+1, the ends kept
// as they are. The patch differs from the old one by rounding alone.
PointGrid ElevatedNet(const PointGrid& net, bool along_u);
