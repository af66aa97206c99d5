#include "WebApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "OpenProgram.h"
#include "Picture/RgbRows.h"
#include "Scenes/TaskCheck.h"
#include "ProgramTable/ProgramTable.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

// The longest text an edit takes, as the desktop's line edits hold at most
// this many characters; the page cuts a longer one there, as they do.
constexpr int kLongestTypedText = 32767;
// What a message keeps of a longer name: its start, "…", its end.
constexpr std::size_t kShownNameBytes = 80;

std::unique_ptr<WebPanel> open_program;
int opened_count = 0;
std::string returned_text;
std::vector<std::uint8_t> rgba;

}  // namespace

WebPanel* OpenProgram() { return open_program.get(); }
int OpenedCount() { return opened_count; }

// Cut between UTF-8 characters.
std::string ShownName(std::string_view name) {
  if (name.size() <= kShownNameBytes) return std::string(name);
  const auto continuation = [&](std::size_t at) { return (name[at] & 0xC0) == 0x80; };
  std::size_t head = kShownNameBytes / 2, tail = name.size() - kShownNameBytes / 2;
  while (head > 0 && continuation(head)) --head;
  while (tail < name.size() && continuation(tail)) ++tail;
  return std::string(name.substr(0, head)) + "…" + std::string(name.substr(tail));
}

// Each call overwrites the one shared buffer, which ends the life of the text returned through it
// before.
const char* Returned(std::string text) {
  returned_text = std::move(text);
  return returned_text.c_str();
}

// Every control character escaped and a byte that is not UTF-8 replaced, as
// the task's texts are: a name or text from outside cannot break the JSON.
std::string JsonString(std::string_view text) { return JsonText(text); }

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_programs() {
  std::string json = "[";
  for (const ProgramRecord& p : AllPrograms()) {
    const PanelSettings& s = p.settings;
    if (json.size() > 1) json += ",";
    json += "{\"name\":" + JsonString(p.name) + ",\"panel_caption\":" +
            JsonString(s.panel_caption) + ",\"view_caption\":" + JsonString(s.view_caption) +
            ",\"weight_grid\":" + (s.weight_grid ? "true" : "false") + "}";
  }
  return Returned(json + "]");
}

EMSCRIPTEN_KEEPALIVE int web_open(const char* name) {
  const ProgramRecord* record = FindProgram(name);
  if (!record) return 0;
  open_program = std::make_unique<WebPanel>(*record);
  ++opened_count;
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* web_unknown_program(const char* name) {
  return Returned("unknown program: " + ShownName(name) + "; choose one from the list");
}

EMSCRIPTEN_KEEPALIVE int web_longest_text() { return kLongestTypedText; }

EMSCRIPTEN_KEEPALIVE const char* web_shown_name(const char* name) { return Returned(ShownName(name)); }

EMSCRIPTEN_KEEPALIVE int web_drew() { return open_program && open_program->Drew(); }

EMSCRIPTEN_KEEPALIVE const char* web_fault() {
  if (!open_program || !open_program->Fault()) return "";
  return Returned(*open_program->Fault());
}

// The line of advice beneath the fault's text, "" with no fault.
EMSCRIPTEN_KEEPALIVE const char* web_fault_advice() {
  if (!open_program || !open_program->Fault()) return "";
  return Returned(open_program->FaultAdvice());
}

EMSCRIPTEN_KEEPALIVE void web_set_pen_lines(int on) {
  if (open_program) open_program->SetPenLines(on != 0);
}

EMSCRIPTEN_KEEPALIVE int web_width() { return open_program ? open_program->Image().Width() : 0; }
EMSCRIPTEN_KEEPALIVE int web_height() { return open_program ? open_program->Image().Height() : 0; }

EMSCRIPTEN_KEEPALIVE const std::uint8_t* web_pixels() {
  if (!open_program) return nullptr;
  const Raster& image = open_program->Image();
  rgba.resize(std::size_t(image.Width()) * image.Height() * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < image.Height(); ++y, out += 4 * std::size_t(image.Width())) PutRgbRow(image, y, out, true);
  return rgba.data();
}

}  // extern "C"
