#pragma once

#include "Picture/ViewState.h"
#include "SceneShows.h"
#include "surfaces/SurfaceModule.h"

// What a view's construction and join show, as a scene keeps it: the
// overlays on in drawing order, the probe's mark aside, which the probe's
// spot stands for while the mark is on; the palette; the join.
SceneShows ShowsOf(const SurfaceModule& module, const Construction& construction, bool join_broken);

// The construction a scene's shows make: its overlays, and the probe's mark
// with its spot, and the construction there.
Construction ConstructionOf(const SceneShows& shows);
