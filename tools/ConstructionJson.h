#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "surfaces/Probe.h"
#include "surfaces/Seam.h"

// The probe as one JSON object: program, patch (1 or 2, for a program of two
// patches), u, v, point, du, dv, duu, duv, dvv, normal (null where it is
// undefined), terms (label, coefficient, vector). Numbers in the shortest text that reads back
// to the same double.
std::string ProbeJson(std::string_view program, std::optional<int> patch, double u, double v,
                      const ProbeResult& probe);

// The seam as one JSON object: program, samples (t, gap, d1_jump, d2_jump),
// continuity ("C2", "C1", "C0" or "none").
std::string SeamJson(std::string_view program, const SeamReport& seam);
