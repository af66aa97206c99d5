#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Inspect.h"

// The probe's and the seam inspector's tables as the text they show, one
// rule for every face: numbers in six digits with rounding noise as 0
// (ReadableNumber), the exact value beside each for a tooltip.

// A number or a vector as shown, and exactly.
struct ShownText {
  std::string text, exact;
};

// A number, and a vector's components, against `largest`, the largest
// magnitude of the table it is read in; a vector's own largest component.
ShownText ShownNumber(double value, double largest);
ShownText ShownVector(const TPoint3D& p, double largest);
double LargestComponent(const TPoint3D& p);

// One row of the probe's table: a term, or the sum (which has no coefficient).
struct ProbeRowText {
  std::string label;
  std::optional<ShownText> coefficient;
  ShownText vector;
};

struct ProbeText {
  // The lines above the table ("u = ..., v = ...", "S = (...)", ...), or the
  // one line of a spot with no point; exact: the same with exact values,
  // none for a spot with no point.
  std::string point;
  std::optional<std::string> point_exact;
  std::vector<ProbeRowText> rows;  // the terms, then "sum = S"; none without a point
  std::size_t term_count = 0;      // the whole table's terms, where `rows` has some of them
};

// The probe table's column titles, in the order of a row's cells.
inline constexpr const char* kProbeColumns[] = {"term", "coefficient", "vector"};

// With `terms` given, the first that many terms and the sum alone (a face
// that shows a large net's table in part), each as it reads in the whole
// table.
inline constexpr std::size_t kAllTerms = std::size_t(-1);
ProbeText ProbeTextOf(const Outcome<ProbeResult>& probe, const ProbeSpot& spot, std::size_t terms = kAllTerms);

struct SeamText {
  // t, gap, jump of S_u, jump of S_uu, then each patch's curvature across,
  // Gaussian and mean curvature; none after a fault.
  std::vector<std::vector<ShownText>> rows;
  std::string verdict;
};

// The seam table's column titles, in the order of a row's cells.
inline constexpr const char* kSeamColumns[] = {
    "t", "gap (C0)", "jump of S_u (C1)", "jump of S_uu (C2)",
    "k across, patch 1", "k across, patch 2",
    "K, patch 1", "K, patch 2", "H, patch 1", "H, patch 2"};

SeamText SeamTextOf(const Outcome<SeamReport>& seam);
