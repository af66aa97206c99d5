#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Graph3d/PenCanvas.h"
#include "PanelFields.h"
#include "PanelInput.h"
#include "Picture.h"
#include "ProgramTable/ProgramTable.h"

// The control panel without its widgets, for every face that shows it: the
// texts of its fields and what Start, typing, an arrow and leaving an edit
// do to them and to the picture. A face passes the student's input on and
// shows the texts, the picture and the faults the model returns.
class PanelModel {
 public:
  // What the model asks of the face that shows it: the view's client size
  // (the derived top edge keeps its aspect ratio) and whether the view is on
  // show (a fault's advice names its keys only then).
  struct Surroundings {
    int view_width, view_height;
    bool view_shown;
  };
  // A fault met and the line of advice beneath its text (FaultAdvice).
  struct Fault {
    std::string text, advice;
  };

  // Without surroundings: the view the size of its picture, always on show.
  explicit PanelModel(const ProgramRecord& program, std::function<Surroundings()> surroundings = {});
  // The pen the picture's pen lines are drawn with; none: its raster lines alone.
  void SetPen(PenCanvas* pen) { pen_ = pen; }
  // Where the picture takes the probe at its probe spot from (DrawPicture).
  void SetProbeSource(ProbeSource source) { probe_source_ = std::move(source); }

  const std::string& Text(int field) const { return TextIn(input_, field); }
  const PanelInput& Input() const { return input_; }
  int SpinValueOf(int field) const;
  int Alfa() const { return SpinValueOf(kFieldAlfa); }
  int Beta() const { return SpinValueOf(kFieldBeta); }

  // Each action begins afresh: no fault, nothing drawn (but see DeferFaults).
  //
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
  // The angles' change: takes the angles (or, where the program rereads,
  // every field) and draws.
  void ChangeView();
  // Sets the angle spin edits and redraws once, if either value changed.
  // The horizontal angle may go beyond the spin edit's range (the view turns
  // all the way round): it is kept as typed.
  void TurnTo(int alfa, int beta);
  // Whether a field's edit shows a text whole (a narrow edit may not).
  using ShowsWhole = std::function<bool(int field, const std::string& text)>;
  // Types the world window's left, right and bottom edges in as many
  // significant digits (up to six) as each edit shows whole, derives the top
  // edge and redraws from the texts shown. Outward cuts the left and bottom
  // edge down and the right one up, so the window shown holds the one asked
  // for. False, changing nothing, when the texts could not show a left edge
  // below the right one.
  bool ShowWindow(double x1, double x2, double y1, bool outward, const ShowsWhole& shows_whole = {});
  // The program's starting angles and window edges, then a redraw.
  void ResetView();
  // Texts typed in without drawing (all but the top edge's), the top edge
  // derived as leaving an edit derives it.
  void PutInput(const PanelInput& input);
  // The data the next read hands the picture: the built-in data until
  // SetData. Data of another shape than the built-in data's is refused
  // (false) and changes nothing. Nothing is drawn.
  const SurfaceData& Data() const { return data_; }
  bool SetData(SurfaceData data);
  // The texts as a face's controls hold them (a face that keeps its own):
  // nothing checked, derived or drawn.
  void SetTexts(PanelInput input) { input_ = std::move(input); }
  // Data and texts put back as they were (an undo): no check of their shape.
  // Nothing is drawn.
  void PutState(SurfaceData data, PanelInput input);
  // Once Start has run: reads every field again and draws, as Start does;
  // the last step of the action before it (the data or texts put in), whose
  // faults it keeps.
  void RereadIfStarted();
  // Once Start has run: redraws as an angle change does.
  void RedrawStarted();

  // While deferred, the faults are kept over the actions that follow (a
  // drag's many redraws make one report). A deferral begins with none.
  void DeferFaults(bool defer);
  bool Deferring() const { return defer_faults_; }
  // The faults the last action met (since the deferral began, while
  // deferred), in the order met.
  const std::vector<Fault>& Faults() const { return faults_; }
  // Whether the last action drew a picture, and the picture on show.
  bool Drew() const { return drew_; }
  const Picture& Shown() const { return shown_; }

  // Whether Start has run: before it there is no picture to turn or zoom.
  bool Started() const { return started_; }
  const ProgramRecord& Program() const { return program_; }

  // What the face adds to the picture (the construction, a broken join):
  // each picture's state and view pass through it before they are drawn.
  using Amendment = std::function<void(SurfaceState& state, ViewState& view)>;
  void SetAmendment(Amendment amend) { amend_ = std::move(amend); }
  // The state and view the picture is drawn from now, amended; the angles
  // read (the desktop's Alfa and Beta).
  SurfaceState State() const { return Drawn().first; }
  ViewState View() const { return Drawn().second; }
  const ViewState& ReadView() const { return read_view_; }

 private:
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
  void BeginAction();
  // Runs a step of an action; a fault stops it and is kept.
  template <class Run>
  void Guarded(Run&& step);
  void SpinTextTo(int field, const std::string& text);  // redraws if it changed
  void ReadParameters();
  void ReadWindowEdges();
  void DeriveY2();
  void TakeView();  // ChangeView within an action
  void Redraw();
  std::pair<SurfaceState, ViewState> Drawn() const;
  void Meet(const std::string& fault);

  const ProgramRecord& program_;
  std::function<Surroundings()> surroundings_;
  PenCanvas* pen_ = nullptr;
  ProbeSource probe_source_;
  PanelInput input_;
  SurfaceData data_;
  // What the picture is drawn from, as the panel last read it: zero data,
  // weights and window before the first Start.
  SurfaceState read_state_;
  ViewState read_view_;
  Amendment amend_;
  Picture shown_;
  std::vector<Fault> faults_;
  bool drew_ = false;
  bool started_ = false;
  bool defer_faults_ = false;
};
