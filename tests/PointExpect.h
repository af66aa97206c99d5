#pragma once

#include <gtest/gtest.h>

#include "Graph3d/Point3D.h"

// Each coordinate within tolerance of the wanted one.
inline void ExpectNear(const TPoint3D& got, const TPoint3D& want, double tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}
