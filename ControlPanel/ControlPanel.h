#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Graph3d/Draw3DForm.h"
#include "Graph3d/QtPenCanvas.h"
#include "Picture/PanelModel.h"
#include "ProgramTable/ProgramTable.h"
#include "SpinEdit.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The program's main window: world-window edits, the two viewing-angle spin
// edits, Start and Exit, for one program of the table. It creates the view
// window while it is being created. The panel model decides what its
// controls read and draw: the window passes every change of a control on to
// it and shows the texts, the picture and the faults the model returns.
class TControl_Panel : public QWidget {
  const ProgramRecord& program_;
  PanelModel model_;

 public:
  explicit TControl_Panel(const ProgramRecord& program, QWidget* parent = nullptr);

  // Event handlers. A floating-point fault stops the handler, the image is
  // shown as far as it was drawn and the error is reported.
  void SetDraw3D();     // creates and prepares the view window
  void SetY2();         // top edge from the view's client size, shown in EditY2
  void Construction();  // Start: read everything, clear, draw
  void ChangeView();    // angle changed: take the angles, clear, draw
  void Exit();          // hide the view and end the program with code 0

  // The angles the picture is drawn at, as the model last read them.
  const double& Alfa = model_.ReadView().alfa;  // horizontal angle, degrees
  const double& Beta = model_.ReadView().beta;  // vertical angle, degrees

  TDraw3DForm& Draw3D() { return *draw3d_; }

  QPushButton* Start_Button;
  QPushButton* Exit_Button;
  QLineEdit* EditX1;
  QLineEdit* EditX2;
  QLineEdit* EditY1;
  QLineEdit* EditY2;
  TSpinEdit* SpinEditAlfa;
  TSpinEdit* SpinEditBeta;
  // The weight spin edits SpinEditM00 .. SpinEditM33 where the program has
  // them ([row][column]), null elsewhere.
  std::array<std::array<TSpinEdit*, 4>, 4> SpinEditM{};

  // Whether Start has run: before it there is no picture to turn or zoom.
  bool Started() const { return model_.Started(); }
  // Sets the angle spin edits and redraws once through ChangeView, if
  // either value changed. The horizontal angle may go beyond the spin edit's
  // range (the view turns all the way round): the edit shows it as typed.
  void TurnTo(int alfa, int beta);
  // Types the world window's left, right and bottom edges into their edits,
  // in as many digits (up to six) as each edit shows whole, derives the top
  // edge as leaving an edit does, and redraws from the texts shown. Outward
  // cuts the left and bottom edge down and the right one up, so the window
  // shown holds the one asked for. False, changing nothing, when the edits
  // could not show a left edge below the right one.
  bool ShowWindow(double x1, double x2, double y1, bool outward = false);
  // The program's starting angles and window edges, then a redraw.
  void ResetView();
  // While deferred, a fault stops its handler as always but only the first
  // one is kept; ending the deferral reports it. A drag's many redraws
  // thus show one error box.
  void DeferErrorReports(bool defer);

  // The data the next Start (or a re-reading angle change) hands the picture:
  // the program's built-in data until SetData. Data of another shape than the
  // built-in data's is refused (false) and changes nothing.
  const SurfaceData& Data() const { return model_.Data(); }
  bool SetData(SurfaceData data);

  const ProgramRecord& Program() const { return program_; }
  const SurfaceModule& Module() const { return program_.module; }

  // The controls' texts, and the same typed in without drawing (the edits'
  // and spin edits' Changed signals held back; the top edge derived as
  // leaving an edit derives it).
  PanelInput Input() const;
  void PutInput(const PanelInput& input);

  // What the view adds to the panel's picture (the construction, a broken
  // join), kept by the window layer above the panel: each picture's state
  // and view pass through it before they are drawn.
  using Amendment = PanelModel::Amendment;
  void SetAmendment(Amendment amend) { model_.SetAmendment(std::move(amend)); }
  // Redraws the picture once Start has run, as an angle change does (after
  // the amendment changed).
  void RedrawStarted();
  // The state and view the panel's picture is drawn from now: what the last
  // Start (or re-reading change) read, with the amendment; and the picture
  // on show.
  SurfaceState State() const { return model_.State(); }
  ViewState View() const { return model_.View(); }
  const Picture& Shown() const { return model_.Shown(); }

  // Replaces the standard error box (the headless renderer and tests): with
  // the fault's text alone, or with the line of advice the box shows
  // beneath it (what caused the fault and how to go on).
  void SetErrorReporter(std::function<void(const QString&)> reporter);
  void SetFaultReporter(std::function<void(const QString& text, const QString& advice)> reporter);
  // Replaces how Exit ends the program (tests).
  void SetExitAction(std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(const PanelSettings& settings);
  void CreateWeightGrid();
  // The field's control; EditY2's too.
  QWidget* FieldControl(int field) const;
  // Before every action: the model takes the controls' texts as they are.
  PanelModel& Taken();
  // After every action: the controls show the model's texts (held back
  // from passing them on again), the view the picture it drew, a box each
  // fault it met unless they are deferred.
  void ShowModel();
  // The window edges' texts put into their edits as typed anew (the
  // cursor at the end, or at the start so the leading digits are seen).
  void PutEdges(bool cursor_at_start);
  void ShowReport(const PanelModel::Fault& fault);  // the box, no spin arrow held
  void ReleaseSpinArrows();

  const PanelSettings& settings_;
  QtPenCanvas pen_;
  Picture blank_;  // the view's white ground before the first picture
  std::unique_ptr<TDraw3DForm> draw3d_;
  std::function<void(const QString&, const QString&)> report_error_;
  std::function<void()> exit_action_;
};
