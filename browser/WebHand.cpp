#include "WebHand.h"

#include "Picture/HandleDrag.h"
#include "surfaces/Overlays.h"

bool WebHand::ShowWindow(const WindowEdges& edges, bool outward) {
  if (outward) return panel_.ShowWindowOutward(edges.x1, edges.x2, edges.y1);
  panel_.ShowWindow(edges.x1, edges.x2, edges.y1);
  return true;
}

void WebHand::Moving(bool moving) {
  panel_.DeferFaults(moving);
  construction_.SetMoving(moving);
}

bool WebHand::PointsTakable() const {
  return HandleDrag::Takable(panel_.Program().module, construction_.OverlayOn(kNetPointsOverlay));
}
