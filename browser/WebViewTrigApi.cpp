// The view's angles as the core takes them, for the page's tests to hold
// against values they work out themselves: the radians of an angle in
// degrees and the sine and cosine of those.
#include "Graph3d/Axonometry.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#else
#define EMSCRIPTEN_KEEPALIVE
#endif

extern "C" {

EMSCRIPTEN_KEEPALIVE double web_view_radians(double degrees) { return DegreesToRadians(degrees); }
EMSCRIPTEN_KEEPALIVE double web_view_sin(double radians) { return ViewSin(radians); }
EMSCRIPTEN_KEEPALIVE double web_view_cos(double radians) { return ViewCos(radians); }

}  // extern "C"
