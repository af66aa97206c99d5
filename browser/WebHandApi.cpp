// The page's entry points for the hand on the picture and the data editor
// (browser/WebHandApi.h), over the open program (OpenProgram.h).
#include "WebHandApi.h"

#include <memory>
#include <string>

#include "OpenProgram.h"
#include "Picture/DataEdits.h"
#include "Picture/DataEditorModel.h"
#include "Picture/UndoHistory.h"
#include "Picture/HandTexts.h"
#include "Picture/StartFirst.h"
#include "ProgramTable/PanelLimits.h"
#include "WebDataEditor.h"
#include "WebConstruction.h"
#include "WebHand.h"
#include "WebHistory.h"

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
  std::unique_ptr<WebHistory> history;
  std::unique_ptr<WebHand> hand;
  std::unique_ptr<WebDataEditor> editor;
};
Tools tools;

Tools* Open() {
  WebPanel* panel = OpenProgram();
  if (!panel) return nullptr;
  // A program opened anew may stand where an earlier one stood.
  if (tools.panel != panel || tools.opened != OpenedCount()) {
    tools.panel = panel;
    tools.opened = OpenedCount();
    tools.history = std::make_unique<WebHistory>(*panel);
    tools.hand = std::make_unique<WebHand>(*panel, *OpenConstruction(), *tools.history);
    tools.editor = std::make_unique<WebDataEditor>(*panel);
  }
  return &tools;
}

// Texts as a JSON list.
template <typename Text>
std::string JsonList(int count, Text text) {
  std::string json = "[";
  for (int k = 0; k < count; ++k) {
    if (k) json += ',';
    json += JsonString(text(k));
  }
  return json + "]";
}

std::string TablesJson(const WebPanel& panel) {
  using Model = DataEditorModel;
  std::string json = "{\"texts\":{\"title\":" + JsonString(Model::kTitle) + ",\"rows\":" +
                     JsonString(Model::kRowsText) + ",\"columns\":" + JsonString(Model::kColumnsText) +
                     ",\"reset\":" + JsonString(Model::kResetText) + ",\"weights\":" +
                     JsonString(Model::kWeightsName) + "},\"tables\":[";
  const SurfaceData& data = panel.Data();
  for (std::size_t k = 0; k < data.size(); ++k) {
    const PointGrid& grid = data[k];
    json += (k ? ",{\"name\":" : "{\"name\":") + JsonString(grid.name) + ",\"rows\":" +
            std::to_string(grid.rows) + ",\"columns\":" + std::to_string(grid.columns) + ",\"row_headers\":" +
            JsonList(grid.rows, Model::PointRowHeader) + ",\"column_headers\":" +
            JsonList(grid.columns * Model::kCoordinates,
                     [](int k) { return Model::PointColumnHeader(k / Model::kCoordinates, k % Model::kCoordinates); }) +
            ",\"cells\":[";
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
    json += "{\"row_headers\":" + JsonList(Model::kWeightSide, Model::WeightRowHeader) + ",\"column_headers\":" +
            JsonList(Model::kWeightSide, Model::WeightColumnHeader) + ",\"labels\":" +
            JsonList(Model::kWeightSide * Model::kWeightSide,
                     [](int k) { return Model::WeightLabel(k / Model::kWeightSide, k % Model::kWeightSide); }) +
            ",\"cells\":[";
    for (int i = 0; i < Model::kWeightSide; ++i) {
      json += i ? ",[" : "[";
      for (int j = 0; j < Model::kWeightSide; ++j) {
        if (j) json += ',';
        json += JsonString(std::to_string(panel.WeightValue(i, j)));
      }
      json += "]";
    }
    json += "]}";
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

// The gestures' model of the open program's hand.
ViewGestures* Gestures() {
  Tools* t = Open();
  return t ? &t->hand->Gestures() : nullptr;
}
int Answer(GestureOutcome outcome) { return int(outcome); }
// What web_key answers for a key the view has no use for.
constexpr int kNotAViewKey = -1;

EMSCRIPTEN_KEEPALIVE int web_press(double x, double y) {
  ViewGestures* g = Gestures();
  return g ? Answer(g->Press(x, y)) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_move(double x, double y, int along_z) {
  ViewGestures* g = Gestures();
  return g ? Answer(g->Move(x, y, along_z != 0)) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_release() {
  ViewGestures* g = Gestures();
  return g ? Answer(g->Release()) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* web_picked() {
  WebConstruction* construction = OpenConstruction();
  if (!construction || !construction->Picked()) return "null";
  const DataCell& cell = *construction->Picked();
  std::string json = "[";
  json += std::to_string(cell.grid) + "," + std::to_string(cell.row) + "," + std::to_string(cell.column);
  return Returned(json + "]");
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
EMSCRIPTEN_KEEPALIVE int web_undo() {
  Tools* t = Open();
  return t && t->history->Undo();
}
EMSCRIPTEN_KEEPALIVE int web_redo() {
  Tools* t = Open();
  return t && t->history->Redo();
}
EMSCRIPTEN_KEEPALIVE int web_can_undo() {
  Tools* t = Open();
  return t && t->history->CanUndo();
}
EMSCRIPTEN_KEEPALIVE int web_can_redo() {
  Tools* t = Open();
  return t && t->history->CanRedo();
}
EMSCRIPTEN_KEEPALIVE int web_click_x() { return Gestures() ? Gestures()->ClickPixel().x : 0; }
EMSCRIPTEN_KEEPALIVE int web_click_y() { return Gestures() ? Gestures()->ClickPixel().y : 0; }
EMSCRIPTEN_KEEPALIVE int web_wheel(double x, double y, double notches) {
  ViewGestures* g = Gestures();
  return g ? Answer(g->Wheel(x, y, notches)) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_wheel_event(double x, double y, double wheel_delta, int delta_mode, double delta) {
  const bool known = delta_mode >= int(ScrollUnit::kPixel) && delta_mode <= int(ScrollUnit::kPage);
  return web_wheel(x, y, WheelNotches({wheel_delta, known ? ScrollUnit(delta_mode) : ScrollUnit::kPixel, delta}));
}
EMSCRIPTEN_KEEPALIVE int web_pinch_begin() {
  ViewGestures* g = Gestures();
  return g ? Answer(g->PinchBegin()) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_pinch_to(double x, double y, double distance_ratio) {
  ViewGestures* g = Gestures();
  return g ? Answer(g->PinchTo(x, y, distance_ratio)) : 0;
}
EMSCRIPTEN_KEEPALIVE void web_pinch_end() {
  if (ViewGestures* g = Gestures()) g->PinchEnd();
}
EMSCRIPTEN_KEEPALIVE int web_key(const char* name) {
  const std::optional<ViewKey> key = ViewKeyNamed(name ? name : "");
  ViewGestures* g = Gestures();
  if (!key) return kNotAViewKey;
  return g ? Answer(g->Key(*key)) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_is_page_key(const char* name) {
  return name && ViewKeyNamed(name) == ViewKey::kFit;
}
EMSCRIPTEN_KEEPALIVE const char* web_hand_texts() {
  return Returned("{\"howTo\":" + JsonString(kHandHowToText) + ",\"startFirst\":" +
                  JsonString(kStartFirstShortText) + ",\"undo\":" + JsonString(kUndoButtonText) +
                  ",\"redo\":" + JsonString(kRedoButtonText) + ",\"fit\":" + JsonString(kFitButtonText) + "}");
}
EMSCRIPTEN_KEEPALIVE int web_fit() {
  ViewGestures* g = Gestures();
  return g ? Answer(g->Key(ViewKey::kFit)) : 0;
}
EMSCRIPTEN_KEEPALIVE const char* web_gesture_outcomes() {
  const auto entry = [](const char* name, int code) { return JsonString(name) + ":" + std::to_string(code); };
  std::string json = "{";
  return Returned(json + entry("nothing", Answer(GestureOutcome::kNothing)) + "," +
                  entry("changed", Answer(GestureOutcome::kChanged)) + "," +
                  entry("startFirst", Answer(GestureOutcome::kStartFirst)) + "," +
                  entry("click", Answer(GestureOutcome::kClick)) + "," +
                  entry("taken", Answer(GestureOutcome::kTaken)) + "," + entry("notAKey", kNotAViewKey) + "}");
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
  t->history->Record(kCellEditStep, [&] { taken = t->editor->SetCell(table, row, column, coordinate, text); },
                     CellControl(table, row, column, coordinate));
  return taken;
}
EMSCRIPTEN_KEEPALIVE int web_set_weight_cell(int row, int column, const char* text) {
  Tools* t = Open();
  if (!t) return 0;
  bool taken = false;
  t->history->Record(kWeightEditStep, [&] { taken = t->editor->SetWeight(row, column, text); },
                     WeightControl(row, column));
  return taken;
}
EMSCRIPTEN_KEEPALIVE int web_resize(int rows, int columns) {
  Tools* t = Open();
  if (!t) return 0;
  bool taken = false;
  t->history->Record(kResizeStep, [&] { taken = t->editor->Resize(rows, columns); });
  return taken;
}
EMSCRIPTEN_KEEPALIVE void web_reset_data() {
  if (Tools* t = Open()) t->history->Record(kResetDataStep, [&] { t->editor->ResetToBuiltIn(); });
}

}  // extern "C"
