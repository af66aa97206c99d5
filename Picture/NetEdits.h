#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "surfaces/SurfaceState.h"

struct SurfaceModule;

// The net edits a lecturer shows after a point's construction, the same on
// both faces: split here (the halves' nets at the probe's u or v, an
// overlay; the data stays) and, for a net of any degree, raising the degree
// in u or v (a data change: one step of the history).

inline constexpr const char* kNetEditsTitle = "Net edits";
inline constexpr const char* kSplitUText = "Split at the probe's u";
inline constexpr const char* kSplitVText = "Split at the probe's v";
inline constexpr const char* kRaiseUText = "Raise degree in u";
inline constexpr const char* kRaiseVText = "Raise degree in v";
// The history's names of the two data changes.
inline constexpr const char* kRaiseUWhat = "raise degree in u";
inline constexpr const char* kRaiseVWhat = "raise degree in v";

// Whether the program's patches can be split (Bezier nets) and whether its
// net's degree can be raised (a Bezier net of any size).
bool CanSplit(const SurfaceModule& module);
bool CanRaiseDegree(const SurfaceModule& module);

// The split overlay's name for a direction.
std::string_view SplitOverlay(bool along_u);

// The degree raised in u (one row more) or v (one column more): the new
// data, or none where nothing changes (the net at its largest, a program
// without a net of any degree), and what happened in words: the new degree
// and net size, and the largest distance between the two surfaces on the
// mesh grid, as the probe shows numbers (rounding shows as 0) with the
// exact value beside it.
struct DegreeRaised {
  std::optional<SurfaceData> data;
  std::string text;
  double largest_distance = 0;
};
DegreeRaised RaiseDegree(const SurfaceModule& module, const SurfaceState& state, bool along_u);
