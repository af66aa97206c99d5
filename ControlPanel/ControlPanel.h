#pragma once

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Graph3d/Draw3DForm.h"
#include "PanelSettings.h"
#include "SpinEdit.h"
#include "surfaces/Palette.h"
#include "surfaces/SurfaceModule.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The program's main window: world-window edits, the two viewing-angle spin
// edits, Start and Exit, for one program's settings and surface module. It
// creates the view window while it is being created.
class TControl_Panel : public QWidget {
 public:
  TControl_Panel(const PanelSettings& settings, const SurfaceModule& module,
                 QWidget* parent = nullptr);
  ~TControl_Panel() override;

  // Event handlers. A floating-point fault stops the handler, the image is
  // shown as far as it was drawn and the error is reported.
  void SetDraw3D();     // creates and prepares the view window
  void SetY2();         // top edge from the view's client size, shown in EditY2
  void Construction();  // Start: read everything, clear, draw
  void ChangeView();    // angle changed: take the angles, clear, draw
  void Exit();          // hide the view and end the program with code 0

  double Alfa = 0;  // horizontal angle, degrees
  double Beta = 0;  // vertical angle, degrees

  TDraw3DForm& Draw3D() { return *draw3d_; }
  TDraw3D& View() { return draw3d_->Engine(); }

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
  bool Started() const { return started_; }
  // Sets the angle spin edits and redraws once through ChangeView, if
  // either value changed.
  void TurnTo(int alfa, int beta);
  // Types the world window's left, right and bottom edges into their edits,
  // derives the top edge as leaving an edit does, and redraws.
  void ShowWindow(double x1, double x2, double y1);
  // The program's starting angles and window edges, then a redraw.
  void ResetView();
  // While deferred, a fault stops its handler as always but only the first
  // one is kept; ending the deferral reports it. A drag's many redraws
  // thus show one error box.
  void DeferErrorReports(bool defer);

  // The data the next Start (or a re-reading angle change) hands the surface
  // module: the module's built-in data until SetData. Data of another shape
  // than the built-in data's is refused (false) and changes nothing.
  const SurfaceData& Data() const { return data_; }
  bool SetData(SurfaceData data);

  const SurfaceModule& Module() const { return module_; }

  // The construction, shown on request; each change redraws a picture that
  // has been started. With no overlay on, Redraw is the program's picture alone.
  // Turns the named overlay on or off; false (nothing changes) for a name the
  // program does not have.
  bool SetOverlay(std::string_view name, bool on);
  bool OverlayOn(std::string_view name) const;
  // Where the probe overlay marks the point; nothing: no mark.
  void SetProbe(std::optional<ProbeSpot> spot);
  const std::optional<ProbeSpot>& Probe() const { return probe_; }
  // The view's colours.
  void SetPalette(Palette palette);
  // Breaks or restores a joined program's join (the panel restores it when it
  // closes); false for a program of one patch.
  bool SetJoinBroken(bool broken);
  bool JoinBroken() const { return join_broken_; }

  // Replaces the standard error box (the headless renderer and tests).
  void SetErrorReporter(std::function<void(const QString&)> reporter);
  // Replaces how Exit ends the program (tests).
  void SetExitAction(std::function<void()> action);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(const PanelSettings& settings);
  void CreateWeightGrid();
  void ReadWindowEdges();  // EditX1, EditX2, EditY1 into the view's window
  void ReadParameters();
  void Redraw();
  void Report(const QString& text);      // now, or kept while deferred
  void ShowReport(const QString& text);  // the box, with no spin arrow held
  void ReleaseSpinArrows();
  void RedrawStarted();  // after a change of the construction shown
  template <class Step>
  void Guarded(Step&& step);

  const SurfaceModule& module_;
  const PanelSettings& settings_;
  SurfaceData data_;
  bool defer_reports_ = false;
  std::optional<QString> deferred_report_;
  std::unique_ptr<TDraw3DForm> draw3d_;
  std::function<void(const QString&)> report_error_;
  std::function<void()> exit_action_;
  bool started_ = false;  // Start has run once: there is a picture to redraw
  std::vector<std::string> overlays_;  // the overlays on, by name
  std::optional<ProbeSpot> probe_;
  bool join_broken_ = false;
};
