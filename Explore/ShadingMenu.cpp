#include "ShadingMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QString>
#include <QWidget>

#include "Probe/ViewAdditions.h"
#include "Shading/ShadingMenuText.h"

ShadingMenu::ShadingMenu(QWidget& view, ViewAdditions& additions, bool seam)
    : QObject(&view), additions_(additions) {
  auto* menu = new QMenu(QString::fromUtf8(kShadingMenuTitle), &view);
  auto* modes = new QActionGroup(menu);
  for (const ShadeMode mode : kShadeModes) {
    QAction* action = menu->addAction(QString::fromUtf8(ShadeModeLabel(mode)));
    action->setCheckable(true);
    modes->addAction(action);
    connect(action, &QAction::triggered, this, [this, mode] {
      Shading shading = additions_.ShadingShown();
      shading.mode = mode;
      additions_.SetShading(shading);
      ShowState();
    });
    mode_actions.push_back(action);
  }
  menu->addSeparator();
  lines_action = menu->addAction(QString::fromUtf8(kShadingLinesText));
  lines_action->setCheckable(true);
  connect(lines_action, &QAction::toggled, this, [this](bool on) {
    Shading shading = additions_.ShadingShown();
    shading.lines = on;
    additions_.SetShading(shading);
  });
  const auto step = [this](Shading (*change)(Shading)) {
    additions_.SetShading(change(additions_.ShadingShown()));
    ShowState();
  };
  more_stripes_action = menu->addAction(QString::fromUtf8(kMoreStripesText));
  connect(more_stripes_action, &QAction::triggered, this,
          [step] { step([](Shading s) { return WithStripes(s, 1); }); });
  fewer_stripes_action = menu->addAction(QString::fromUtf8(kFewerStripesText));
  connect(fewer_stripes_action, &QAction::triggered, this,
          [step] { step([](Shading s) { return WithStripes(s, -1); }); });
  turn_stripes_action = menu->addAction(QString::fromUtf8(kTurnStripesText));
  connect(turn_stripes_action, &QAction::triggered, this, [step] { step(StripesTurned); });
  menu->addSeparator();
  comb_u_action = menu->addAction(QString::fromUtf8(kCombAlongUText));
  comb_v_action = menu->addAction(QString::fromUtf8(kCombAlongVText));
  for (QAction* action : {comb_u_action, comb_v_action}) {
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, action](bool on) {
      additions_.SetComb(on ? std::optional(action == comb_u_action) : std::nullopt);
      ShowState();
    });
  }
  if (seam) {
    seam_comb_action = menu->addAction(QString::fromUtf8(kSeamCombText));
    seam_comb_action->setCheckable(true);
    connect(seam_comb_action, &QAction::toggled, this, [this](bool on) {
      Shading shading = additions_.ShadingShown();
      shading.seam_comb = on;
      additions_.SetShading(shading);
    });
  }
  menu_action = menu->menuAction();
  ShowState();
}

void ShadingMenu::ShowState() {
  const Shading& shading = additions_.ShadingShown();
  for (std::size_t i = 0; i < mode_actions.size(); ++i)
    mode_actions[i]->setChecked(kShadeModes[i] == shading.mode);
  lines_action->setChecked(shading.lines);
  const ShadingControls controls = ControlsOf(shading);
  more_stripes_action->setEnabled(controls.more_stripes);
  fewer_stripes_action->setEnabled(controls.fewer_stripes);
  turn_stripes_action->setEnabled(controls.turn_stripes);
  lines_action->setEnabled(controls.lines);
  comb_u_action->setChecked(shading.comb && shading.comb->along_u);
  comb_v_action->setChecked(shading.comb && !shading.comb->along_u);
}
