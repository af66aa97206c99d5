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
#include "WebHand.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

// The hand and the editor of the open program; made afresh when another
// program was opened.
struct Tools {
  WebPanel* panel = nullptr;
  std::unique_ptr<WebHand> hand;
  std::unique_ptr<WebDataEditor> editor;
};
Tools tools;

Tools* Open() {
  WebPanel* panel = OpenProgram();
  if (!panel) return nullptr;
  if (tools.panel != panel) {
    tools.panel = panel;
    tools.hand = std::make_unique<WebHand>(*panel);
    tools.editor = std::make_unique<WebDataEditor>(*panel);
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

extern "C" {

EMSCRIPTEN_KEEPALIVE int web_started() { return OpenProgram() && OpenProgram()->Started(); }
EMSCRIPTEN_KEEPALIVE const char* web_start_first_text() { return kStartFirstText; }

EMSCRIPTEN_KEEPALIVE int web_press(double x, double y) {
  Tools* t = Open();
  return t ? t->hand->Press(x, y) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_move(double x, double y) {
  Tools* t = Open();
  return t ? t->hand->Move(x, y) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_release() {
  Tools* t = Open();
  return t ? t->hand->Release() : 0;
}
EMSCRIPTEN_KEEPALIVE int web_click_x() { return Open() ? tools.hand->ClickX() : 0; }
EMSCRIPTEN_KEEPALIVE int web_click_y() { return Open() ? tools.hand->ClickY() : 0; }
EMSCRIPTEN_KEEPALIVE int web_wheel(double x, double y, double notches) {
  Tools* t = Open();
  return t ? t->hand->Wheel(x, y, notches) : 0;
}
EMSCRIPTEN_KEEPALIVE int web_pinch_begin() {
  Tools* t = Open();
  return t ? t->hand->PinchBegin() : 0;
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

EMSCRIPTEN_KEEPALIVE const char* web_data() {
  return OpenProgram() ? Returned(TablesJson(*OpenProgram())) : "";
}
EMSCRIPTEN_KEEPALIVE const char* web_not_a_number_text() { return kNotANumberText; }
EMSCRIPTEN_KEEPALIVE int web_set_cell(int table, int row, int column, int coordinate, const char* text) {
  Tools* t = Open();
  return t && t->editor->SetCell(table, row, column, coordinate, text);
}
EMSCRIPTEN_KEEPALIVE int web_set_weight_cell(int row, int column, const char* text) {
  Tools* t = Open();
  return t && t->editor->SetWeight(row, column, text);
}
EMSCRIPTEN_KEEPALIVE int web_resize(int rows, int columns) {
  Tools* t = Open();
  return t && t->editor->Resize(rows, columns);
}
EMSCRIPTEN_KEEPALIVE void web_reset_data() {
  if (Tools* t = Open()) t->editor->ResetToBuiltIn();
}

}  // extern "C"
