#pragma once

#include "Picture/ViewAdditions.h"
#include "Scenes/SceneShows.h"

class TControl_Panel;

// The desktop view's additions (Picture/ViewAdditions.h) over its panel:
// every picture the panel draws is amended with them, and each change
// redraws a started picture.
class PanelAdditions : public ViewAdditions {
 public:
  explicit PanelAdditions(TControl_Panel& panel);

  // What a scene saved now keeps of them.
  SceneShows Shows() const;
};
