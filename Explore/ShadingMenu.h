#pragma once

#include <QObject>

#include <vector>

class QAction;
class QWidget;
class ViewAdditions;

// The view menu's Shading submenu: the modes (one at a time), the lines over
// the shading, the reflection stripes' count and direction, and the
// curvature combs (across the seam where there is one).
class ShadingMenu : public QObject {
 public:
  ShadingMenu(QWidget& view, ViewAdditions& additions, bool seam);

  QAction* menu_action;  // "Shading", holding the submenu
  std::vector<QAction*> mode_actions;  // checkable, in kShadeModes' order
  QAction* lines_action;
  QAction* more_stripes_action;
  QAction* fewer_stripes_action;
  QAction* turn_stripes_action;
  QAction* comb_u_action;
  QAction* comb_v_action;
  QAction* seam_comb_action = nullptr;  // two joined patches

  // The entries as the shading shown now stands (a scene opened sets it).
  void ShowState();

 private:
  ViewAdditions& additions_;
};
