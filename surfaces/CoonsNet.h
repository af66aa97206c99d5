#pragma once

#include <vector>

#include "DataHandles.h"
#include "Overlay.h"

struct SurfaceState;

// The Coons cubic blends are the uniform cubic B-spline basis over 6, so a
// Coons patch uses its net over 36: the data's points lie 36 times farther
// out than the patch. The net-points overlay shows, and a hand takes, the
// net as the patch uses it, so points and patch share one view; a handle
// moved by d moves its data point by 36 d, as typing that value would.
inline constexpr double kCoonsNetScale = 36;
inline constexpr const char* kCoonsNetLegend = "net points \u00f7 36";

// Every point of every table of the state, over 36, in data order.
std::vector<DataHandle> CoonsNetHandles(const SurfaceState& state);

// The points over 36, their labels kept.
std::vector<LabelledPoint> AsThePatchUsesThem(std::vector<LabelledPoint> points);
