#include "WebConstruction.h"

#include "Scenes/SceneShowsOf.h"

SceneShows WebConstruction::Shows() const { return ShowsOf(Module(), Shown(), JoinBroken()); }

void WebConstruction::PutShows(const SceneShows& shows) { PutShown(ConstructionOf(shows), shows.join_broken); }
