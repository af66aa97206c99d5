#pragma once

// Surface loops run a parameter from 0 as a running 64-bit sum of its step.
// The accumulated last value lies just above 1, so the bound is 1 + step
// (formed in extended precision), not 1: a step of 0.05 gives 21 values.
constexpr double kMeshStep = 0.05;

inline bool WithinGrid(double t, double step) { return t <= 1.0L + step; }
