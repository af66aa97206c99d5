#include "DataHistory.h"

#include "ControlPanel/ControlPanel.h"

const char* const DataHistory::kUndo = "Undo";
const char* const DataHistory::kRedo = "Redo";

DataHistory::DataHistory(TControl_Panel& panel)
    : QObject(&panel),
      EditHistory([&panel] { return HistoryState{panel.Data(), panel.Input()}; },
                  [this](const Restored& restored) { Put(restored); }),
      panel_(panel) {}

void DataHistory::Put(const Restored& restored) {
  if (restored.data) panel_.SetData(*restored.data);
  if (restored.input) panel_.PutInput(*restored.input);
  if (panel_.Started()) panel_.Construction();
  if (restored_) restored_();
}
