#pragma once

#include <QObject>

#include <vector>

class QAction;
class QWidget;
class ViewAdditions;

// The view menu's Shading submenu: the modes (one at a time), the lines over
// the shading, and the reflection stripes' count and direction.
class ShadingMenu : public QObject {
 public:
  ShadingMenu(QWidget& view, ViewAdditions& additions);

  QAction* menu_action;  // "Shading", holding the submenu
  std::vector<QAction*> mode_actions;  // checkable, in kShadeModes' order
  QAction* lines_action;
  QAction* more_stripes_action;
  QAction* fewer_stripes_action;
  QAction* turn_stripes_action;

 private:
  void ShowState();

  ViewAdditions& additions_;
};
