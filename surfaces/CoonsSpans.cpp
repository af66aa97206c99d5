/*
 * Turns Coons cubic nets into the Bezier nets of the same patches and draws each as a 4 x 4 grid
 * of thin lines.
 */
#include "CoonsSpans.h"

#include <vector>

#include "BezierEquivalent.h"
#include "OverlayDraw.h"

void SpanBezierNet(const CoonsNet& net, TPoint3D (&bezier)[4][4]) {
  BSplineSpanToBezier(net, 1.0 / 36, bezier);
}

void DrawSpanNets(TDraw3D& view, const CoonsNet* const* nets, std::size_t count) {
  view.SetCallGroup("spans");
  view.SetPenWidth(1);
  for (std::size_t k = 0; k < count; ++k) {
    BezierNet bezier;
    SpanBezierNet(*nets[k], bezier);
    // The array is contiguous, so this range copies its 16 points row by row.
    const std::vector<TPoint3D> points(&bezier[0][0], &bezier[0][0] + 16);
    DrawGridWithPen(view, points, 4, 4, kSpanColors[k % 2]);
  }
}
