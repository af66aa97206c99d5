// The page's entry points for scene files (browser/WebSceneApi.h).
#include "WebSceneApi.h"

#include <string>
#include <string_view>

#include "OpenProgram.h"
#include "Scenes/EscapedUtf8.h"
#include "WebConstruction.h"
#include "WebHistory.h"
#include "Scenes/SceneFormat.h"
#include "Scenes/SceneInput.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {
std::string save_fault;
}  // namespace

Scene ShownScene() {
  const WebPanel& panel = *OpenProgram();
  Scene scene = SceneOf(panel.Program(), panel.Input(), panel.Data());
  const WebConstruction& construction = *OpenConstruction();
  scene.shows = construction.Shows();
  if (construction.TaskScene()) scene.task = construction.TaskScene()->task;
  return scene;
}

void PutShownScene(const Scene& scene) {
  OpenHistory()->Record(kOpenSceneStep, [&] { OpenProgram()->PutScene(scene); });
  if (!scene.shows.Empty()) OpenConstruction()->PutShows(scene.shows);
}

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_scene_text(const char* name) {
  save_fault.clear();
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const Scene scene = ShownScene();
  if (const std::optional<std::string> field = UnsavableSceneField(scene)) {
    save_fault = std::string(name) + ": cannot be written: " + *field;
    return "";
  }
  return Returned(SceneText(scene));
}

EMSCRIPTEN_KEEPALIVE const char* web_work_text() {
  if (!OpenProgram()) return "";
  Scene scene = ShownScene();
  scene.shows = {};
  return Returned(SceneText(scene));
}

EMSCRIPTEN_KEEPALIVE const char* web_scene_fault() { return save_fault.c_str(); }

EMSCRIPTEN_KEEPALIVE int web_max_scene_bytes() { return kMaxSceneFileBytes; }

EMSCRIPTEN_KEEPALIVE const char* web_open_scene(const char* name, const std::uint8_t* bytes, int size) {
  WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const std::string file = ShownUtf8(name);  // as every message shows a file's name
  // As the desktop reads a file (Export/RegularFile.h): a larger one is not read.
  if (size > kMaxSceneFileBytes)
    return Returned(file + ": cannot be read: larger than " + std::to_string(kMaxSceneFileBytes) + " bytes");
  std::string error;
  const std::optional<Scene> scene = ReadSceneText(
      std::string_view(reinterpret_cast<const char*>(bytes), std::size_t(size > 0 ? size : 0)),
      panel->Program(), &error);
  if (!scene) return Returned(file + ": " + error);
  PutShownScene(*scene);
  OpenConstruction()->SetTaskScene(scene->task ? scene : std::nullopt);
  return "";
}

}  // extern "C"
