#include "Snapshot.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "CallLog.h"
#include "ControlPanel/ControlPanel.h"

Snapshot TakeSnapshot(const ProgramRecord& program, const SnapshotInput& input) {
  TControl_Panel panel(program.settings, program.module);
  Snapshot snapshot;
  panel.SetErrorReporter([&snapshot](const QString& text) { snapshot.fault = text; });
  CallRecorder recorder;
  panel.View().SetCallObserver(&recorder);

  if (input.x1) panel.EditX1->setText(*input.x1);
  if (input.x2) panel.EditX2->setText(*input.x2);
  if (input.y1) panel.EditY1->setText(*input.y1);
  {
    // The angles only take effect at Start; no redraw per typed angle.
    const QSignalBlocker block_alfa(panel.SpinEditAlfa);
    const QSignalBlocker block_beta(panel.SpinEditBeta);
    if (input.alfa) panel.SpinEditAlfa->SetText(*input.alfa);
    if (input.beta) panel.SpinEditBeta->SetText(*input.beta);
  }
  panel.Construction();

  snapshot.image = RasterImage(panel.View().Image()).copy();
  snapshot.calls = recorder.Calls();
  return snapshot;
}
