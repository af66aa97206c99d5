// The page's entry points for the hand on the picture and the data editor
// (browser/WebHandApi.h), over the open program (OpenProgram.h).
#include "WebHandApi.h"

#include <memory>
#include <string>

#include "OpenProgram.h"
#include "Picture/DataEdits.h"
#include "Picture/StartFirst.h"
#include "ProgramTable/PanelLimits.h"
#include "WebDataEditor.h"
#include "WebConstruction.h"
#include "WebHand.h"
#include "WebHistory.h"
#include "WebPointDrag.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

// The hand and the editor of the open program; made afresh when another
// program was opened.
struct Tools {
  int opened = 0;  // OpenedCount() when they were made
  WebPanel* panel = nullptr;
  std::unique_ptr<WebHand> hand;
  std::unique_ptr<WebDataEditor> editor;
  std::unique_ptr<WebHistory> history;
  std::unique_ptr<WebPointDrag> drag;
};
Tools tools;

Tools* Open() {
  WebPanel* panel = OpenProgram();
  if (!panel) return nullptr;
  // A program opened anew may stand where an earlier one stood.
  if (tools.panel != panel || tools.opened != OpenedCount()) {
    tools.panel = panel;
    tools.opened = OpenedCount();
    tools.hand = std::make_unique<WebHand>(*panel);
    tools.editor = std::make_unique<WebDataEditor>(*panel);
    tools.history = std::make_unique<WebHistory>(*panel);
    tools.drag = std::make_unique<WebPointDrag>(*panel, *tools.history);
  }
  return &tools;
}

std::string TablesJson(const WebPanel& panel) {
  std::string json = "{\"tables\":[";
  const SurfaceData& data = panel.Data();
  for (std::size_t k = 0; k < data.size(); ++k) {
    const PointGrid& grid = data[k];
    json += (k ? ",{\"name\":" : "{\"name\":") + JsonString(grid.name) + ",\"rows\":" +
            std::to_string(grid.rows) + ",\"columns\":" + std::to_string(grid.columns) + ",\"cells\":[";
    for (int i = 0; i < grid.rows; ++i) {
      json += i ? ",[" : "[";
      for (int j = 0; j < grid.columns; ++j) {
        const TPoint3D& p = grid.At(i, j);
        json += (j ? ",[" : "[") + JsonString(CellText(p.x)) + "," + JsonString(CellText(p.y)) + "," +
                JsonString(CellText(p.z)) + "]";
      }
      json += "]";
    }
    json += "]}";
  }
  json += "],\"weights\":";
  if (panel.Program().settings.weight_grid) {
    json += "[";
    for (int i = 0; i < 4; ++i) {
      json += i ? ",[" : "[";
      for (int j = 0; j < 4; ++j) json += (j ? "," : "") + JsonString(std::to_string(panel.WeightValue(i, j)));
      json += "]";
    }
    json += "]";
  } else {
    json += "null";
  }
  json += ",\"any_size\":";
  json += panel.Program().module.any_degree
              ? "[" + std::to_string(kMinNetPoints) + "," + std::to_string(kMaxNetPoints) + "]"
              : std::string("null");
  return json + "}";
}

}  // namespace

WebHistory* OpenHistory() {
  Tools* t = Open();
  return t ? t->history.get() : nullptr;
}

extern "C" {

EMSCRIPTEN_KEEPALIVE int web_started() { return OpenProgram() && OpenProgram()->Started(); }
EMSCRIPTEN_KEEPALIVE const char* web_start_first_text() { return kStartFirstText; }

// A press takes a data point near it before the turning sees it.
EMSCRIPTEN_KEEPALIVE int web_press(double x, double y) {
  Tools* t = Open();
  if (!t) return 0;
  if (t->drag->Press(x, y, *OpenConstruction())) return WebHand::kTaken;
  return t->hand->Press(x, y);
}
EMSCRIPTEN_KEEPALIVE int web_move(double x, double y, int along_z) {
  Tools* t = Open();
  if (!t) return 0;
  if (t->drag->Held()) return t->drag->Move(x, y, along_z != 0) ? WebHand::kChanged : WebHand::kNothing;
  return t->hand->Move(x, y);
}
EMSCRIPTEN_KEEPALIVE int web_release() {
  Tools* t = Open();
  if (!t) return 0;
  if (t->drag->Held()) {
    t->drag->Release();
    return WebHand::kTaken;
  }
  return t->hand->Release();
}
EMSCRIPTEN_KEEPALIVE const char* web_picked() {
  WebConstruction* construction = OpenConstruction();
  if (!construction || !construction->Picked()) return "null";
  const DataCell& cell = *construction->Picked();
  return Returned("[" + std::to_string(cell.grid) + "," + std::to_string(cell.row) + "," +
                  std::to_string(cell.column) + "]");
}
EMSCRIPTEN_KEEPALIVE void web_pick_cell(int table, int row, int column) {
  WebPanel* panel = OpenProgram();
  WebConstruction* construction = OpenConstruction();
  if (!panel || !construction) return;
  const SurfaceData& data = panel->Data();
  const bool inside = table >= 0 && std::size_t(table) < data.size() && row >= 0 &&
                      row < data[std::size_t(table)].rows && column >= 0 &&
                      column < data[std::size_t(table)].columns;
  construction->SetPicked(inside ? std::optional<DataCell>(DataCell{table, row, column}) : std::nullopt);
}
EMSCRIPTEN_KEEPALIVE int web_fit() {
  Tools* t = Open();
  return t ? t->hand->Fit() : 0;
}
EMSCRIPTEN_KEEPALIVE int web_undo() {
  Tools* t = Open();
  return t && t->history->Undo();
}
EMSCRIPTEN_KEEPALIVE int web_redo() {
  Tools* t = Open();
  return t && t->history->Redo();
}
// Bit 1: an undo can be taken; bit 2: a redo.
EMSCRIPTEN_KEEPALIVE int web_history() {
  Tools* t = Open();
  return t ? (t->history->CanUndo() ? 1 : 0) | (t->history->CanRedo() ? 2 : 0) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_click_x() { return Open() ? tools.hand->ClickX() : 0; }
EMSCRIPTEN_KEEPALIVE int web_click_y() { return Open() ? tools.hand->ClickY() : 0; }
EMSCRIPTEN_KEEPALIVE int web_wheel(double x, double y, double notches) {
  Tools* t = Open();
  return t ? t->hand->Wheel(x, y, notches) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_pinch_begin() {
  Tools* t = Open();
  if (!t) return 0;
  if (t->drag->Held()) t->drag->Release();  // the point's drag ends where the second finger lands
  return t->hand->PinchBegin();
}
EMSCRIPTEN_KEEPALIVE int web_pinch_to(double x, double y, double distance_ratio) {
  Tools* t = Open();
  return t ? t->hand->PinchTo(x, y, distance_ratio) : 0;
}
EMSCRIPTEN_KEEPALIVE void web_pinch_end() {
  if (Tools* t = Open()) t->hand->PinchEnd();
}
EMSCRIPTEN_KEEPALIVE int web_arrow(int right, int up) {
  Tools* t = Open();
  return t ? t->hand->Arrow(right, up) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_zoom_key(int in) {
  Tools* t = Open();
  return t ? t->hand->ZoomKey(in) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_home() {
  Tools* t = Open();
  return t ? t->hand->Home() : 0;
}

EMSCRIPTEN_KEEPALIVE void web_settle_history() {
  if (Tools* t = Open()) t->history->Settle();
}

EMSCRIPTEN_KEEPALIVE const char* web_data() {
  return OpenProgram() ? Returned(TablesJson(*OpenProgram())) : "";
}
EMSCRIPTEN_KEEPALIVE const char* web_not_a_number_text() { return kNotANumberText; }
EMSCRIPTEN_KEEPALIVE int web_set_cell(int table, int row, int column, int coordinate, const char* text) {
  Tools* t = Open();
  if (!t) return 0;
  bool taken = false;
  t->history->Record("cell edit", [&] { taken = t->editor->SetCell(table, row, column, coordinate, text); },
                     CellControl(table, row, column, coordinate));
  return taken;
}
EMSCRIPTEN_KEEPALIVE int web_set_weight_cell(int row, int column, const char* text) {
  Tools* t = Open();
  if (!t) return 0;
  bool taken = false;
  t->history->Record("weight edit", [&] { taken = t->editor->SetWeight(row, column, text); },
                     WeightControl(row, column));
  return taken;
}
EMSCRIPTEN_KEEPALIVE int web_resize(int rows, int columns) {
  Tools* t = Open();
  if (!t) return 0;
  bool taken = false;
  t->history->Record("resize", [&] { taken = t->editor->Resize(rows, columns); });
  return taken;
}
EMSCRIPTEN_KEEPALIVE void web_reset_data() {
  if (Tools* t = Open()) t->history->Record("reset to built-in data", [&] { t->editor->ResetToBuiltIn(); });
}

}  // extern "C"
