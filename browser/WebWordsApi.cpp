#include "WebWordsApi.h"

#include "OpenProgram.h"
#include "PictureWords.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* web_picture_words() {
  const WebPanel* panel = OpenProgram();
  return panel ? Returned(PictureWords(*panel)) : "";
}

EMSCRIPTEN_KEEPALIVE const char* web_parameter_words(const char* name, double value) {
  return Returned(ParameterWords(name, value));
}

EMSCRIPTEN_KEEPALIVE int web_spin_value(int field) {
  const WebPanel* panel = OpenProgram();
  if (!panel) return 0;
  if (field == kFieldAlfa) return panel->Alfa();
  if (field == kFieldBeta) return panel->Beta();
  const int k = field - kFieldFirstWeight;
  if (k < 0 || k >= 16) return 0;
  return panel->WeightValue(k / 4, k % 4);
}
}
