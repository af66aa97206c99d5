#pragma once

#include <QWidget>

#include <functional>
#include <optional>

#include "Picture/ConstructionSteps.h"
#include "Scenes/SceneShows.h"
#include "surfaces/Overlay.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;
class TControl_Panel;
class ViewAdditions;

// The probe window's Construction section: how the probe's point is built,
// step by step, drawn in the view while it is on. A thin face of the steps'
// model (Picture/ConstructionSteps.h): the order, Back, Step, Play, Sweep u
// and Sweep v (keys [, ], P, U and V in the probe window), the level, every
// point of the steps shown and the point made against the probe's S. It
// owns the timer of play and of a sweep; a sweep moves the probe there.
class ConstructionSection : public QWidget {
 public:
  ConstructionSection(TControl_Panel& panel, ViewAdditions& additions, std::function<ProbeSpot()> spot,
                      std::function<void(const ProbeSpot&)> move_probe, QWidget* parent);

  // The list and the buttons afresh, at the probe's spot (moved, or the data changed).
  void Update();
  // As a scene keeps it; nothing: off.
  void Put(const std::optional<SceneConstruction>& construction);
  // The next frame of play or of a sweep, as the timer gives it.
  void NextFrame();
  // Play or a sweep ended where it stands.
  void Stop();

  QCheckBox* Show;
  QComboBox* Order;  // u first, v first
  QPushButton *Back, *Step, *Play, *SweepU, *SweepV;
  QLabel* Level;     // "Step 3 of 7: ...", read out as it changes
  QLabel* Scheme;
  QLabel* Note;
  QTableWidget* Points;
  QLabel* Result;    // the point made, the probe's S, a difference not 0
  QTimer* Timer;

 private:
  // Changes the steps, shows them and redraws.
  void Change(const std::function<void(ConstructionSteps&, std::size_t steps)>& change);
  std::size_t StepCount() const;

  TControl_Panel& panel_;
  ViewAdditions& additions_;
  std::function<ProbeSpot()> spot_;
  std::function<void(const ProbeSpot&)> move_probe_;
  QWidget* details_;
};
