#include "ShadingMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QString>
#include <QWidget>

#include "Probe/ViewAdditions.h"
#include "Shading/Shading.h"

ShadingMenu::ShadingMenu(QWidget& view, ViewAdditions& additions, bool seam)
    : QObject(&view), additions_(additions) {
  auto* menu = new QMenu("Shading", &view);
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
  lines_action = menu->addAction("Lines over the shading");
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
  more_stripes_action = menu->addAction("More stripes");
  connect(more_stripes_action, &QAction::triggered, this,
          [step] { step([](Shading s) { return WithStripes(s, 1); }); });
  fewer_stripes_action = menu->addAction("Fewer stripes");
  connect(fewer_stripes_action, &QAction::triggered, this,
          [step] { step([](Shading s) { return WithStripes(s, -1); }); });
  turn_stripes_action = menu->addAction("Turn the stripes");
  connect(turn_stripes_action, &QAction::triggered, this, [step] { step(StripesTurned); });
  menu->addSeparator();
  comb_u_action = menu->addAction("Curvature comb along u through the probe");
  comb_v_action = menu->addAction("Curvature comb along v through the probe");
  for (QAction* action : {comb_u_action, comb_v_action}) {
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, action](bool on) {
      additions_.SetComb(on ? std::optional(action == comb_u_action) : std::nullopt);
      ShowState();
    });
  }
  if (seam) {
    seam_comb_action = menu->addAction("Curvature combs across the seam");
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
  const bool zebra = shading.mode == ShadeMode::kZebra;
  more_stripes_action->setEnabled(zebra && shading.stripes < kMaxStripes);
  fewer_stripes_action->setEnabled(zebra && shading.stripes > 1);
  turn_stripes_action->setEnabled(zebra);
  lines_action->setEnabled(shading.mode != ShadeMode::kNone);
  comb_u_action->setChecked(shading.comb && shading.comb->along_u);
  comb_v_action->setChecked(shading.comb && !shading.comb->along_u);
}
