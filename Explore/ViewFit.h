#pragma once

class TControl_Panel;

// Sets the window edges so that the whole picture on show (net, surface,
// tangents, the overlays shown) fits the view with a small margin, in the
// digits the edits show, and redraws. False, changing nothing, when there is
// no picture to fit: before Start, or when it drew no point.
bool FitView(TControl_Panel& panel);
