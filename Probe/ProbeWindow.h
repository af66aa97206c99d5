#pragma once

#include <QWidget>

#include <optional>

#include "surfaces/Overlay.h"
#include "surfaces/Probe.h"

class BasisPlot;
class ConstructionSection;
class QComboBox;
class QLabel;
class QSlider;
class QTableWidget;
class TControl_Panel;
class ViewAdditions;

// The point probe of a panel's picture: (u, v) on two sliders over the whole
// patch, a patch chooser for two patches, the point, its derivatives and
// normal, the construction's terms with their sum, the basis plot, and how
// the point is built, step by step. While it is shown the picture carries
// the probe overlay; moving a slider updates the table and the picture at
// once.
class ProbeWindow : public QWidget {
 public:
  ProbeWindow(TControl_Panel& panel, ViewAdditions& additions, QWidget* parent = nullptr);

  // Shows the window with the probe at (u, v), each in [0, 1], of the patch
  // (0 or 1), on the sliders' steps.
  void ShowAt(int patch, double u, double v);

  // The probe as the window shows it; nothing where the patch has no point
  // there (massnet's vanishing denominator).
  const std::optional<ProbeResult>& Shown() const { return shown_; }

  QSlider* USlider;
  QSlider* VSlider;
  QComboBox* PatchChooser;  // hidden for one patch
  QLabel* PointText;        // point, S_u, S_v, S_uu, S_uv, S_vv, normal
  QTableWidget* Terms;      // label, coefficient, vector; the last row their sum
  BasisPlot* Plot;
  ConstructionSection* Construct;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Update();
  ProbeSpot Spot() const;
  // The sliders and the chooser at the spot, without a signal of theirs.
  void MoveTo(int patch, double u, double v);

  TControl_Panel& panel_;
  ViewAdditions& additions_;
  std::optional<ProbeResult> shown_;
};
