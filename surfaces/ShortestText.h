#pragma once

#include <charconv>
#include <string>

#include "PortableShortestText.h"

// The shortest text that reads back to the same double: what every number
// the programs write out (call logs, SVG, scenes, probes, labels) is.
inline std::string ShortestText(double value) {
#if defined(__cpp_lib_to_chars)
  char buffer[32];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
#else
  return PortableShortestText(value);
#endif
}
