#pragma once

#include <algorithm>

// A segment's ends in pixel coordinates.
struct SegmentEnds {
  double x1, y1, x2, y2;
};

// Cuts the segment to the box [lo_x, hi_x] x [lo_y, hi_y] (Liang-Barsky), so
// that ends billions of pixels away reach no pen. False when none of it is
// inside.
inline bool ClipToBox(SegmentEnds& s, double lo_x, double hi_x, double lo_y, double hi_y) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  double t0 = 0, t1 = 1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - lo_x, hi_x - s.x1, s.y1 - lo_y, hi_y - s.y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  s = {s.x1 + t0 * dx, s.y1 + t0 * dy, s.x1 + t1 * dx, s.y1 + t1 * dy};
  return true;
}
