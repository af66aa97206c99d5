#pragma once

#include <optional>
#include <string>

#include "Graph3d/FloatFault.h"

// Runs the step; the floating-point fault that stopped it, if one did. The
// one place where the pipeline's entry points meet a fault: they report it
// as a value, with what was done before it.
template <class Step>
std::optional<std::string> Caught(Step&& step) {
  try {
    step();
  } catch (const FloatFault& fault) {
    return fault.what();
  }
  return std::nullopt;
}
