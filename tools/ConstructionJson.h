#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Picture/ConstructionSteps.h"
#include "surfaces/PointConstruction.h"
#include "surfaces/Probe.h"
#include "surfaces/Seam.h"

// A number as JSON writes it: the shortest text that reads back to the same
// double, or null for a value that is not finite, which JSON cannot hold.
std::string JsonNumber(double value);

// The probe as one JSON object: program, patch (1 or 2, for a program of two
// patches), u, v, point, du, dv, duu, duv, dvv, normal (null where it is
// undefined), curvature (gaussian, mean for the normal, principal [k1, k2]
// with k1 >= k2, and their unit directions; null with the normal), terms (label, coefficient, vector). A value that is not finite
// is null, and the object then ends with "fault" naming the first one
// ("du[0]: not a number"); fault, if given, gets that text too.
std::string ProbeJson(std::string_view program, std::optional<int> patch, double u, double v,
                      const ProbeResult& probe, std::optional<std::string>* fault = nullptr);

// How a point is built, as one JSON object: program, patch (as the probe's),
// u, v, order ("uv" or "vu"), scheme, note, weighted, steps (title, points
// (label, point [x, y, z], and weight where weighted), lines: index lists
// into the points), point, probe_point (the probe's S), difference, list (as
// StepsListJson: what the faces list at the last step); a value that is not
// finite is null, with "fault" as the probe's.
std::string PointConstructionJson(std::string_view program, std::optional<int> patch, const ConstructSpot& spot,
                                  const PointConstruction& construction, const StepsText& list,
                                  std::optional<std::string>* fault = nullptr);

// The construction's list as the faces show it: {"scheme", "note", "level",
// "columns", "rows": [[[text, exact]]], "result": [lines], "at_first",
// "at_last"}.
std::string StepsListJson(const StepsText& list);

// The seam as one JSON object: program, samples (t, gap, d1_jump, d2_jump),
// continuity ("C2", "C1", "C0" or "none"), and "fault" as the probe's.
std::string SeamJson(std::string_view program, const SeamReport& seam,
                     std::optional<std::string>* fault = nullptr);
