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
}
