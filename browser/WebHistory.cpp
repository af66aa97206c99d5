#include "WebHistory.h"

WebHistory::WebHistory(WebPanel& panel)
    : EditHistory([&panel] { return HistoryState{panel.Data(), panel.Input()}; },
                  [&panel](const Restored& restored) {
                    panel.PutState(restored.data.value_or(panel.Data()),
                                   restored.input.value_or(panel.Input()));
                  }) {}
