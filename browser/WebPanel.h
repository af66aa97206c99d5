#pragma once

#include <array>
#include <optional>
#include <string>

#include "ControlPanel/PanelSettings.h"
#include "surfaces/SurfaceModule.h"

// What a picture is drawn from: the world window and angles as the panel last
// read them, and the weights and data as the last Start (or, for a program
// that re-reads on a view change, the last redraw) read them. Before the
// first Start nothing has been read: the module's data is still zero.
struct PanelState {
  double win_x1 = 0, win_x2 = 0, win_y1 = 0, win_y2 = 0;
  double alfa = 0, beta = 0;
  bool data_read = false;
  WeightSpinValues weights{};
};

// The fields of the panel a page shows: the window edits, the angle spin
// edits and the 4 x 4 weight spin edits, numbered in that order.
enum PanelField : int {
  kFieldX1,
  kFieldX2,
  kFieldY1,
  kFieldY2,
  kFieldAlfa,
  kFieldBeta,
  kFieldFirstWeight,
  kFieldCount = kFieldFirstWeight + 16,
};

// The desktop control panel's logic without its widgets: the texts of its
// fields, and what Start, a spin change, an arrow and leaving an edit read
// and redraw. The picture itself is drawn by the caller's Draw function from
// the state (the one place that knows the surface module's entry points).
class WebPanel {
 public:
  // Draws the picture from the state; the text of the fault that stopped it.
  using DrawFn = std::optional<std::string> (*)(const PanelState& state, void* context);

  WebPanel(const PanelSettings& settings, const SurfaceModule& module, DrawFn draw, void* context);

  const std::string& Text(int field) const { return texts_[field]; }
  // The text as typed: a window edit keeps it for the next read; a spin
  // edit passes a changed text on at once and redraws (ChangeView). y2 is
  // derived, never typed.
  void Type(int field, const std::string& text);
  // Start: reads every field and draws.
  void Start();
  // An arrow of a spin edit: steps by its increment within its range and
  // redraws if the text changed.
  void Step(int field, int steps);
  // Leaving an edit: a spin edit's text is pulled into its range (and
  // redraws if it changed); leaving x1, x2 or y1 derives y2.
  void Leave(int field);

  // The fault of the last action that met one, until the next action.
  const std::optional<std::string>& Fault() const { return fault_; }
  // Whether the last action drew a picture.
  bool Drew() const { return drew_; }

 private:
  struct SpinRange {
    int min, max, increment;
  };
  static bool IsSpin(int field) { return field >= kFieldAlfa && field < kFieldCount; }
  static SpinRange RangeOf(int field);
  int SpinValue(int field) const;
  void SetSpinValue(int field, int value);
  void BeginAction();
  void ReadParameters();
  void ReadWindowEdges();
  void ChangeView();
  void SetY2();
  void Redraw();

  const PanelSettings& settings_;
  const SurfaceModule& module_;
  DrawFn draw_;
  void* context_;
  std::array<std::string, kFieldCount> texts_;
  PanelState state_;
  std::optional<std::string> fault_;
  bool drew_ = false;
};
