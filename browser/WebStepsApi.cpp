#include "WebStepsApi.h"

#include <cmath>
#include <string>

#include "OpenProgram.h"
#include "Picture/ConstructionSteps.h"
#include "Picture/Inspect.h"
#include "Scenes/SceneShows.h"
#include "WebConstruction.h"
#include "tools/ConstructionJson.h"
#include "surfaces/ShortestText.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

std::string Control(const StepsControl& control) {
  return "{\"text\": " + JsonString(control.text) + ", \"key\": " + JsonString(control.key) + "}";
}

std::string TextsJson() {
  std::string orders;
  for (const char* order : kStepsOrders) orders += (orders.empty() ? "" : ", ") + JsonString(order);
  return "{\"title\": " + JsonString(kStepsTitle) + ", \"show\": " + JsonString(kStepsShow) +
         ", \"orders\": [" + orders + "]" +
         ", \"back\": " + Control(kStepsBack) + ", \"step\": " + Control(kStepsForward) +
         ", \"play\": " + Control(kStepsPlay) + ", \"stop\": " + Control(kStepsStop) +
         ", \"sweep_u\": " + Control(kStepsSweepU) + ", \"sweep_v\": " + Control(kStepsSweepV) +
         ", \"no_probe\": " + JsonString(kStepsNoProbe) + "}";
}

// The construction at the probe's spot in the steps' order.
Outcome<PointConstruction> ConstructionAtProbe(const WebPanel& panel, const ConstructionSteps& steps,
                                               const ProbeSpot& spot) {
  return ConstructionAt(panel.Program(), panel.State(), {spot.patch, spot.u, spot.v, steps.Order()});
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_steps() {
  const WebPanel* panel = OpenProgram();
  const WebConstruction* construction = OpenConstruction();
  if (!panel || !construction) return "";
  const ConstructionSteps& steps = construction->Steps();
  const std::optional<ProbeSpot>& spot = construction->Probe();
  const bool probe = spot && construction->ProbeShown();
  std::string list = "null";
  if (steps.On() && probe) {
    const Outcome<PointConstruction> built = ConstructionAtProbe(*panel, steps, *spot);
    list = StepsListJson(StepsTextOf(built, steps.Level(StepCount(built)), steps.Order()));
  }
  return Returned("{\"texts\": " + TextsJson() + ", \"on\": " + Bool(steps.On()) +
                  ", \"order\": " + (steps.Order() == ConstructOrder::kVFirst ? "1" : "0") +
                  ", \"playing\": " + Bool(steps.Playing()) + ", \"running\": " + Bool(steps.Running()) +
                  ", \"frame_ms\": " + std::to_string(steps.FrameMs()) + ", \"probe\": " + Bool(probe) +
                  ", \"list\": " + list + "}");
}

EMSCRIPTEN_KEEPALIVE const char* web_steps_do(const char* what_text, int value) {
  const WebPanel* panel = OpenProgram();
  WebConstruction* construction = OpenConstruction();
  if (!panel || !construction || !what_text) return "";
  const std::string what = what_text;
  ConstructionSteps steps = construction->Steps();
  const ProbeSpot spot = construction->Probe().value_or(ProbeSpot{0, 0.5, 0.5});
  // The construction's length, for the actions that move through it.
  const auto count = [&] { return StepCount(ConstructionAtProbe(*panel, steps, spot)); };
  std::optional<ProbeSpot> move;
  if (what == "on") steps.SetOn(value != 0);
  else if (what == "order") steps.SetOrder(value == 1 ? ConstructOrder::kVFirst : ConstructOrder::kUFirst);
  else if (what == "back") steps.Back(count());
  else if (what == "step") steps.Forward(count());
  else if (what == "first") steps.First();
  else if (what == "last") steps.Last();
  else if (what == "play") steps.Play();
  else if (what == "sweep_u" || what == "sweep_v") move = steps.Sweep(what == "sweep_u", spot);
  else if (what == "tick") move = steps.Tick(count()).spot;
  else if (what == "stop") steps.Stop();
  // The probe where its sliders can stand, as the page's sliders then show it.
  if (move) move = OnProbeSteps(*move);
  construction->SetSteps(steps, move);
  if (!move) return "{}";
  return Returned("{\"spot\": {\"patch\": " + std::to_string(move->patch) + ", \"u\": " + ShortestText(move->u) +
                  ", \"v\": " + ShortestText(move->v) + "}}");
}

}  // extern "C"
