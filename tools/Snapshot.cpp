/*
 * Draws one program's picture through a real control panel that is never shown, and collects the
 * image, labels, drawing calls, view, fault text and any probe or seam result. Observer and canvas
 * are attached first, then data and options are set, and a single Construction call draws with all
 * of them. Input that does not suit the program throws std::invalid_argument; a floating-point
 * fault is kept in the snapshot instead.
 */
#include "Snapshot.h"

#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>

#include <stdexcept>
#include <string>

#include "CallLog.h"
#include "ControlPanel/ControlPanel.h"
#include "Graph3d/CorePenCanvas.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/LabelPainting.h"

Snapshot TakeSnapshot(const ProgramRecord& program, const SnapshotInput& input) {
  TControl_Panel panel(program.settings, program.module);
  Snapshot snapshot;
  panel.SetErrorReporter([&snapshot](const QString& text) { snapshot.fault = text; });
  CallRecorder recorder;
  panel.View().SetCallObserver(&recorder);
  CorePenCanvas core_pen(panel.View().Image());
  if (input.core_pen) panel.View().SetPenCanvas(&core_pen);
  // Comes after the core pen so that it wins: with pen_lines off there is no pen canvas, whatever
  // core_pen says.
  if (!input.pen_lines) panel.View().SetPenCanvas(nullptr);
  if (input.data && !panel.SetData(*input.data))
    throw std::invalid_argument("data of another shape than " + std::string(program.name) + "'s");

  for (const std::string& overlay : input.overlays)
    if (!panel.SetOverlay(overlay, true))
      throw std::invalid_argument(std::string(program.name) + " has no overlay " + overlay);
  panel.SetPalette(input.palette);
  panel.SetProbe(input.probe);
  // Inspecting the seam needs a join just as breaking it does, so both are refused before anything
  // is drawn.
  if ((input.join_broken || input.seam) && !program.module.BreakJoin)
    throw std::invalid_argument(std::string(program.name) + " has no join");
  if (input.join_broken) panel.SetJoinBroken(true);

  if (input.x1) panel.EditX1->setText(*input.x1);
  if (input.x2) panel.EditX2->setText(*input.x2);
  if (input.y1) panel.EditY1->setText(*input.y1);
  // The spin edits only take effect at Start; no redraw per typed value.
  auto type_into = [](TSpinEdit* spin, const QString& text) {
    const QSignalBlocker block(spin);
    spin->SetText(text);
  };
  if (input.alfa) type_into(panel.SpinEditAlfa, *input.alfa);
  if (input.beta) type_into(panel.SpinEditBeta, *input.beta);
  // Positions of the weight grid that have no spin edit are skipped without an error.
  for (const WeightInput& weight : input.weights)
    if (TSpinEdit* spin = panel.SpinEditM[weight.row][weight.column]) type_into(spin, weight.text);
  panel.Construction();

  const TDraw3D& view = panel.View();
  // The copy owns its pixels, because the panel and its raster are gone once this function
  // returns.
  snapshot.image = RasterImage(view.Image()).copy();
  snapshot.labels = view.Labels();
  if (!snapshot.labels.empty()) {
    QPainter painter(&snapshot.image);
    PaintLabels(painter, snapshot.labels);
  }
  // A probe that faults also skips the seam, and its text replaces a fault reported while drawing.
  // The calls and the view below are still filled in.
  try {
    if (input.probe)
      snapshot.probe = program.module.patches[input.probe->patch].Probe(input.probe->u, input.probe->v);
    if (input.seam) snapshot.seam = InspectSeam(program.module);
  } catch (const FloatFault& fault) {
    snapshot.fault = QString::fromUtf8(fault.what());
  }
  snapshot.calls = recorder.Calls();
  snapshot.view = PictureView{view.WinX1, view.WinX2, view.WinY1, view.WinY2, panel.Alfa, panel.Beta};
  return snapshot;
}
