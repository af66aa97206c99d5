#pragma once

#include <string>
#include <vector>

#include "Graph3d/DrawCallObserver.h"

// Keeps every drawing call a surface module makes, in order.
class CallRecorder : public DrawCallObserver {
 public:
  void OnDrawCall(const DrawCall& call) override { calls_.push_back(call); }
  const std::vector<DrawCall>& Calls() const { return calls_; }

 private:
  std::vector<DrawCall> calls_;
};

// The first line of a call log: what the columns of each line are.
extern const char* const kCallLogHeader;

// One line: operation, red, green, blue, pen width, n, then x y z of each
// point, numbers in the shortest text that reads back to the same double.
std::string FormatCallLine(const DrawCall& call);
