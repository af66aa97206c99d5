#pragma once

#include <optional>
#include <string>

#include "Picture.h"
#include "surfaces/PointConstruction.h"
#include "surfaces/Probe.h"
#include "surfaces/Seam.h"

// What a question about a state answers: the answer, or the floating-point
// fault that stopped it.
template <class T>
struct Outcome {
  std::optional<T> value;
  std::optional<std::string> fault;
};

// The probe of the spot's patch at its (u, v).
Outcome<ProbeResult> ProbeAt(const ProgramRecord& program, const SurfaceState& state,
                             const ProbeSpot& spot);

// How the point at the spot is built; where the probe meets a fault, its S
// and the difference are not numbers and the fault is told.
Outcome<PointConstruction> ConstructionAt(const ProgramRecord& program, const SurfaceState& state,
                                          const ConstructSpot& spot);

// The seam of a program of two joined patches.
Outcome<SeamReport> SeamOf(const ProgramRecord& program, const SurfaceState& state);

// The mesh point nearest a pixel of a picture drawn with the view, within
// radius pixels (an empty answer: none is).
Outcome<std::optional<ProbeSpot>> PickAt(const ProgramRecord& program, const SurfaceState& state,
                                         const PictureView& view, PixelPos pixel, int radius);
