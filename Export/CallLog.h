#pragma once

#include <string>
#include <vector>

#include "Graph3d/DrawCallObserver.h"

// The first line of a call log: what the columns of each line are.
extern const char* const kCallLogHeader;

// One line: operation, red, green, blue, pen width, n, then x y z of each
// point, numbers in the shortest text that reads back to the same double.
std::string FormatCallLine(const DrawCall& call);

// The whole log: the header line, then a line per call, each ended by '\n'.
std::string CallLogOf(const std::vector<DrawCall>& calls);
