#include "WebNetEditsApi.h"

#include <string>

#include "OpenProgram.h"
#include "Picture/NetEdits.h"
#include "Picture/StartFirst.h"
#include "WebHistory.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

namespace {

std::string Raised(bool changed, const std::string& text) {
  return std::string("{\"changed\": ") + (changed ? "true" : "false") + ", \"text\": " + JsonString(text) + "}";
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_net_edits() {
  const WebPanel* panel = OpenProgram();
  if (!panel) return "";
  const SurfaceModule& module = panel->Program().module;
  std::string split, raise;
  if (CanSplit(module))
    for (const bool along_u : {true, false})
      split += std::string(split.empty() ? "" : ", ") + "{\"overlay\": " +
               JsonString(SplitOverlay(along_u)) + ", \"text\": " +
               JsonString(along_u ? kSplitUText : kSplitVText) + "}";
  if (CanRaiseDegree(module))
    for (const bool along_u : {true, false})
      raise += std::string(raise.empty() ? "" : ", ") + "{\"along_u\": " + (along_u ? "true" : "false") +
               ", \"text\": " + JsonString(along_u ? kRaiseUText : kRaiseVText) + "}";
  return Returned("{\"title\": " + JsonString(kNetEditsTitle) + ", \"split\": [" + split + "], \"raise\": [" +
                  raise + "]}");
}

EMSCRIPTEN_KEEPALIVE const char* web_raise_degree(int along_u) {
  WebPanel* panel = OpenProgram();
  WebHistory* history = OpenHistory();
  if (!panel || !history) return "";
  if (!panel->Started()) return Returned(Raised(false, kStartFirstText));
  DegreeRaised raised = RaiseDegree(panel->Program().module, panel->State(), along_u != 0);
  bool changed = false;
  if (raised.data)
    history->Record(along_u ? kRaiseUWhat : kRaiseVWhat,
                    [&] { changed = panel->SetData(std::move(*raised.data)); });
  return Returned(Raised(changed, raised.text));
}

}  // extern "C"
