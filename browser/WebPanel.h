#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "Graph3d/CorePenCanvas.h"
#include "Picture/PanelInput.h"
#include "Picture/Picture.h"
#include "ProgramTable/ProgramTable.h"
#include "Scenes/SceneFormat.h"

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

// The desktop control panel's logic without its widgets, for the web page:
// the texts of its fields, what Start, a spin change, an arrow and leaving
// an edit read and redraw, and the picture, drawn by the core's pen.
class WebPanel {
 public:
  explicit WebPanel(const ProgramRecord& program);

  const std::string& Text(int field) const { return TextIn(input_, field); }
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

  // Whether Start has run: before it there is no picture to turn or zoom.
  bool Started() const { return started_; }
  // The angle spin edits' values.
  int Alfa() const { return SpinValueOf(kFieldAlfa); }
  int Beta() const { return SpinValueOf(kFieldBeta); }
  // Sets the angle spin edits and redraws once, if either value changed.
  void TurnTo(int alfa, int beta);
  // Types the world window's left, right and bottom edges (six significant
  // digits, as the desktop view's zoom types them), derives the top edge
  // and redraws.
  void ShowWindow(double x1, double x2, double y1);
  // The same, each edge rounded outward (left and bottom down, right up) so
  // that the window holds the one asked for, as the desktop's Fit types it;
  // false, changing nothing, where the edges' texts are not apart.
  bool ShowWindowOutward(double x1, double x2, double y1);
  // The program's starting angles and window edges, then a redraw.
  void ResetView();
  // While deferred, the first fault met is kept over the actions that
  // follow: a drag's many redraws make one report. A deferral begins with
  // no fault.
  void DeferFaults(bool defer) {
    if (defer && !defer_faults_) fault_.reset();
    defer_faults_ = defer;
  }
  // A weight spin edit (row, column) set from elsewhere than the panel (the
  // data editor): redraws as typing it does once Start has run, quietly
  // before.
  void SetWeight(int row, int column, int value);
  int WeightValue(int row, int column) const { return SpinValueOf(kFieldFirstWeight + 4 * row + column); }
  const ProgramRecord& Program() const { return program_; }

  // The data the next Start hands the picture: the built-in data until
  // SetData. Data of another shape is refused (false) and changes nothing;
  // data taken redraws at once once Start has run, as Start does.
  const SurfaceData& Data() const { return data_; }
  bool SetData(SurfaceData data);

  // The controls' texts.
  const PanelInput& Input() const { return input_; }
  // Data and texts put back as they were (an undo): no check of their
  // shape; drawn as Start draws once Start has run.
  void PutState(SurfaceData data, PanelInput input);
  // A scene of the program put into the controls and data as the desktop
  // opens one: typed in without drawing (the top edge derived), then drawn
  // as Start draws once Start has run.
  void PutScene(const Scene& scene);

  // The fault of the last action that met one, until the next action, and
  // the line of advice the desktop shows beneath it (FaultAdvice).
  const std::optional<std::string>& Fault() const { return fault_; }
  const std::string& FaultAdvice() const { return fault_advice_; }
  // Whether the last action drew a picture.
  bool Drew() const { return drew_; }
  const Raster& Image() const { return shown_.image; }
  const Picture& Shown() const { return shown_; }
  // Off: the raster lines alone, as the reference pictures keep them.
  void SetPenLines(bool on) { pen_lines_ = on; }

  // What the page adds to the panel's picture (the construction, a broken
  // join), as the desktop panel's amendment: each picture's state and view
  // pass through it before they are drawn.
  using Amendment = std::function<void(SurfaceState& state, ViewState& view)>;
  void SetAmendment(Amendment amend) { amend_ = std::move(amend); }
  // Redraws once Start has run, as an angle change does (after the
  // amendment changed).
  void RedrawStarted();
  // The state and view the picture is drawn from now, amended; the picture
  // on show.
  SurfaceState State() const;
  ViewState View() const;

 private:
  struct SpinRange {
    int min, max, increment;
  };
  static bool IsSpin(int field) { return field >= kFieldAlfa && field < kFieldCount; }
  static SpinRange RangeOf(int field);
  // The field's text in the input (a const or a changeable one).
  template <class Input>
  static auto TextIn(Input& input, int field) -> decltype((input.x1)) {
    const int k = field - kFieldFirstWeight;
    switch (field) {
      case kFieldX1: return input.x1;
      case kFieldX2: return input.x2;
      case kFieldY1: return input.y1;
      case kFieldY2: return input.y2;
      case kFieldAlfa: return input.alfa;
      case kFieldBeta: return input.beta;
      default: return input.weights[k / 4][k % 4];
    }
  }
  std::string& TextAt(int field) { return TextIn(input_, field); }
  int SpinValueOf(int field) const;
  void SetSpinValue(int field, int value);
  void BeginAction();
  void ReadParameters();
  void ReadWindowEdges();
  void ChangeView();
  void SetY2();
  void Redraw();
  // Once Start has run, reads the controls and data again and draws, as
  // Start does.
  void RereadIfStarted();
  std::pair<SurfaceState, ViewState> Drawn() const;
  // Keeps a fault met now with its advice for what is drawn now.
  void Meet(const std::string& fault);

  const ProgramRecord& program_;
  PanelInput input_;
  SurfaceData data_;
  // What the picture is drawn from, as the panel last read it: zero data
  // before the first Start.
  SurfaceState read_state_;
  ViewState read_view_;
  Amendment amend_;
  Picture shown_;
  CorePenCanvas pen_;
  bool pen_lines_ = true;
  std::optional<std::string> fault_;
  std::string fault_advice_;
  bool drew_ = false;
  bool started_ = false;
  bool defer_faults_ = false;
};
