// The page's entry points for a scene's task (browser/WebTaskApi.h).
#include "WebTaskApi.h"

#include <string>

#include "OpenProgram.h"
#include "Scenes/TaskCheck.h"
#include "WebConstruction.h"
#include "WebSceneApi.h"
#include "surfaces/ShortestText.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

// The open program's task scene, or null.
const Scene* TaskScene() {
  const WebConstruction* construction = OpenConstruction();
  return construction && construction->TaskScene() ? &*construction->TaskScene() : nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_task() {
  const Scene* scene = TaskScene();
  if (!scene) return "";
  return Returned("{\"text\": " + JsonText(scene->task->text) + "}");
}

EMSCRIPTEN_KEEPALIVE const char* web_check_task() {
  if (!TaskScene()) return "";
  const std::vector<CheckVerdict> verdicts = CheckTask(OpenProgram()->Program(), ShownScene());
  std::string lines;
  for (const CheckVerdict& verdict : verdicts)
    lines += (lines.empty() ? "" : ", ") + JsonText(VerdictLine(verdict));
  return Returned("{" + VerdictsJson(verdicts) + ", \"summary\": " + JsonText(VerdictsSummary(verdicts)) +
                  ", \"lines\": [" + lines + "]}");
}

EMSCRIPTEN_KEEPALIVE int web_reset_task() {
  const Scene* scene = TaskScene();
  if (!scene) return 0;
  PutShownScene(Scene(*scene));
  return 1;
}

EMSCRIPTEN_KEEPALIVE const char* web_shows() {
  const WebConstruction* construction = OpenConstruction();
  if (!construction) return "";
  const SceneShows shows = construction->Shows();
  std::string overlays;
  for (const std::string& name : shows.overlays) overlays += (overlays.empty() ? "" : ", ") + JsonText(name);
  const std::string probe = shows.probe ? "{\"patch\": " + std::to_string(shows.probe->patch) +
                                              ", \"u\": " + ShortestText(shows.probe->u) +
                                              ", \"v\": " + ShortestText(shows.probe->v) + "}"
                                        : "null";
  return Returned(std::string("{\"join_broken\": ") + (shows.join_broken ? "true" : "false") +
                  ", \"overlays\": [" + overlays + "], \"palette\": \"" +
                  (shows.palette == Palette::kSafe ? "safe" : "default") + "\", \"probe\": " + probe + "}");
}

}  // extern "C"
