#pragma once

#include "surfaces/SurfaceData.h"

// The ranges of what a student sets: the panel's spin edits, the data
// editor's net sizes, the view's zoom, the undo history. Every place that checks or clamps one
// of them reads it here.

// The angle spin edits, in degrees.
inline constexpr int kAngleMin = 1, kAngleMax = 89, kAngleIncrement = 5;
// The horizontal angles the view turns to by hand and a scene keeps: whole
// degrees all the way round but the four at which the axonometry's trace
// triangle loses a corner to infinity (0 = 360, 90, 180, 270).
inline constexpr int kTurnAlfaMin = 1, kTurnAlfaMax = 359, kQuarterTurnDegrees = 90;
constexpr bool IsTurnAlfa(long long alfa) {
  return alfa >= kTurnAlfaMin && alfa <= kTurnAlfaMax && alfa % kQuarterTurnDegrees != 0;
}
inline constexpr const char* kTurnAlfaRange = "from 1 to 359 but 90, 180 and 270";
// How far the view zooms: to a window this many times smaller or larger
// than the one that fits the whole picture.
inline constexpr double kZoomRangeAroundFit = 1000;
// The weight spin edits, in hundredths (100 is weight 1).
inline constexpr int kWeightMin = 0, kWeightMax = 500, kWeightIncrement = 10, kWeightStart = 100;
// A net of any size: 2 to 26 points a row or column (degree 1 to 25).
inline constexpr int kMinNetPoints = 2, kMaxNetPoints = kMaxDegree + 1;
// The undo history: the data changes it can take back, the oldest dropped first.
inline constexpr int kHistorySteps = 100;
