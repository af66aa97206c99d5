#include "WebPanelApi.h"

#include <string>

#include "OpenProgram.h"
#include "Picture/PanelTexts.h"
#include "Picture/SpinRule.h"
#include "WebHistory.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

// The arrows of a spin edit: what a press steps, the glyph shown, the word
// its name ends in.
struct SpinArrow {
  int steps;
  const char *glyph, *name;
};
constexpr SpinArrow kArrows[] = {{1, "▲", "up"}, {-1, "▼", "down"}};
// The picture's accessible name: the view window's caption and this.
constexpr const char* kPictureNameEnd = ": the picture";
constexpr const char* kWeightGridName = "weights";

// A JSON object or array written an element at a time.
class JsonList {
 public:
  explicit JsonList(char open, char close) : open_(open), close_(close) {}
  JsonList& Add(const std::string& json) {
    text_ += text_.empty() ? open_ : ',';
    text_ += json;
    return *this;
  }
  JsonList& Add(const char* name, const std::string& json) {
    text_ += text_.empty() ? open_ : ',';
    text_ += JsonString(name);
    text_ += ':';
    text_ += json;
    return *this;
  }
  std::string Text() const { return text_.empty() ? std::string{open_, close_} : text_ + close_; }

 private:
  char open_, close_;
  std::string text_;
};
JsonList Object() { return JsonList('{', '}'); }
JsonList Array() { return JsonList('[', ']'); }
std::string Number(long long value) { return std::to_string(value); }

std::string DesignJson(const ProgramRecord& program) {
  const std::string fields = Object()
                                 .Add("x1", Number(kFieldX1))
                                 .Add("x2", Number(kFieldX2))
                                 .Add("y1", Number(kFieldY1))
                                 .Add("y2", Number(kFieldY2))
                                 .Add("alfa", Number(kFieldAlfa))
                                 .Add("beta", Number(kFieldBeta))
                                 .Add("first_weight", Number(kFieldFirstWeight))
                                 .Text();
  JsonList names = Array(), limits = Array();
  for (int field = 0; field < kFieldCount; ++field) {
    names.Add(JsonString(FieldName(field)));
    if (!IsSpinField(field)) {
      limits.Add("null");
      continue;
    }
    const SpinLimits l = FieldLimits(field);
    limits.Add(Object().Add("min", Number(l.min)).Add("max", Number(l.max)).Add("increment", Number(l.increment)).Text());
  }
  JsonList arrows = Array();
  for (const SpinArrow& arrow : kArrows)
    arrows.Add(Object()
                   .Add("steps", Number(arrow.steps))
                   .Add("glyph", JsonString(arrow.glyph))
                   .Add("name", JsonString(arrow.name))
                   .Text());
  std::string picture_name(program.settings.view_caption);
  picture_name += kPictureNameEnd;
  const std::string texts = Object()
                                .Add("axonometry", JsonString(kAxonometryLabelText))
                                .Add("alfa", JsonString(kAlfaLabelText))
                                .Add("beta", JsonString(kBetaLabelText))
                                .Add("scale", JsonString(kScaleLabelText))
                                .Add("x", JsonString(kXLabelText))
                                .Add("y", JsonString(kYLabelText))
                                .Add("start", JsonString(kStartButtonText))
                                .Add("weight_mark", JsonString(kWeightMarkText))
                                .Add("weights", JsonString(kWeightGridName))
                                .Add("picture", JsonString(picture_name))
                                .Text();
  JsonList weight_numbers = Array();
  for (const char* number : {"0", "1", "2", "3"}) weight_numbers.Add(JsonString(number));
  return Object()
      .Add("fields", fields)
      .Add("names", names.Text())
      .Add("limits", limits.Text())
      .Add("texts", texts)
      .Add("arrows", arrows.Text())
      .Add("page_steps", Number(kPageSteps))
      .Add("repeat_delay_ms", Number(kArrowRepeatDelayMs))
      .Add("repeat_interval_ms", Number(kArrowRepeatIntervalMs))
      .Add("weight_numbers", weight_numbers.Text())
      .Text();
}

// A weight spin edit's change goes through the history; any other field's
// as it is. Leaving the edit ends its step.
template <class Change>
void PanelChange(int field, Change&& change, bool leaves = false) {
  WebHistory* history = IsWeightField(field) ? OpenHistory() : nullptr;
  if (!history) {
    change();
    return;
  }
  const int k = field - kFieldFirstWeight;
  history->Record("weight " + FieldName(field), change, WeightControl(k / 4, k % 4));
  if (leaves) history->Settle();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_panel_design() {
  return OpenProgram() ? Returned(DesignJson(OpenProgram()->Program())) : "";
}

EMSCRIPTEN_KEEPALIVE const char* web_text(int field) {
  if (!OpenProgram() || !IsPanelField(field)) return "";
  return OpenProgram()->Text(field).c_str();
}

EMSCRIPTEN_KEEPALIVE void web_type(int field, const char* text) {
  if (WebPanel* panel = OpenProgram()) PanelChange(field, [&] { panel->Type(field, text); });
}

EMSCRIPTEN_KEEPALIVE void web_start() {
  if (WebPanel* panel = OpenProgram()) panel->Start();
}

EMSCRIPTEN_KEEPALIVE void web_step(int field, int steps) {
  if (WebPanel* panel = OpenProgram()) PanelChange(field, [&] { panel->Step(field, steps); });
}

EMSCRIPTEN_KEEPALIVE void web_leave(int field) {
  if (WebPanel* panel = OpenProgram()) PanelChange(field, [&] { panel->Leave(field); }, true);
}

EMSCRIPTEN_KEEPALIVE int web_spin_value(int field) {
  const WebPanel* panel = OpenProgram();
  return panel && IsSpinField(field) ? panel->SpinValueOf(field) : 0;
}

}  // extern "C"
