#include "InspectText.h"

#include <algorithm>
#include <cmath>

#include "ReadableNumber.h"
#include "surfaces/Curvature.h"
#include "surfaces/ShortestText.h"

namespace {

// The vectors shown above the probe's table, in order: a line more is an
// entry more. One with a `defined` flag reads `kUndefined` where it is false.
struct PointLine {
  const char* name;
  TPoint3D ProbeResult::*vector;
  bool ProbeResult::*defined = nullptr;
};
constexpr PointLine kPointLines[] = {
    {"S", &ProbeResult::point},
    {"S_u", &ProbeResult::du},
    {"S_v", &ProbeResult::dv},
    {"S_uu", &ProbeResult::duu},
    {"S_uv", &ProbeResult::duv},
    {"S_vv", &ProbeResult::dvv},
    {"normal", &ProbeResult::normal, &ProbeResult::normal_defined},
};
constexpr const char* kUndefined = "undefined: S_u x S_v vanishes here";
constexpr const char* kSumLabel = "sum = S";


std::string Triple(const std::string& x, const std::string& y, const std::string& z) {
  return "(" + x + ", " + y + ", " + z + ")";
}

std::string Parameters(const ShownText& u, const ShownText& v, bool exact) {
  return "u = " + (exact ? u.exact : u.text) + ", v = " + (exact ? v.exact : v.text);
}

// The curvatures under the vectors: K and H (its sign for the normal above),
// the principal curvatures and their directions. Each is read against the
// patch's own size, |S_u| + |S_v|: a curvature that small a share of its
// inverse is rounding, shown as 0.
void AddCurvatureLines(const ProbeResult& p, std::string& shown, std::string& exact) {
  const CurvatureAt c = CurvatureOf(JetOf(p));
  if (!p.normal_defined || !c.defined) {
    for (std::string* text : {&shown, &exact}) *text += std::string("\ncurvature = ") + kUndefined;
    return;
  }
  const double size = Length(p.du) + Length(p.dv);
  const ShownText K = ShownNumber(c.gaussian, 1 / (size * size)), H = ShownNumber(c.mean, 1 / size);
  const ShownText k1 = ShownNumber(c.k1, 1 / size), k2 = ShownNumber(c.k2, 1 / size);
  const ShownText d1 = ShownVector(c.direction1, 1), d2 = ShownVector(c.direction2, 1);
  shown += "\nK = " + K.text + ", H = " + H.text + "\nk1 = " + k1.text + " along " + d1.text +
           "\nk2 = " + k2.text + " along " + d2.text;
  exact += "\nK = " + K.exact + ", H = " + H.exact + "\nk1 = " + k1.exact + " along " + d1.exact +
           "\nk2 = " + k2.exact + " along " + d2.exact;
}

// The first of the point's lines whose vector is not finite, named with what
// it is: rounding past the largest double reached it.
std::optional<std::string> NotFinite(const ProbeResult& p) {
  for (const PointLine& line : kPointLines) {
    const TPoint3D& v = p.*line.vector;
    for (const double c : {v.x, v.y, v.z})
      if (!std::isfinite(c)) return std::string(line.name) + (std::isnan(c) ? ": not a number" : ": infinite");
  }
  return std::nullopt;
}

}  // namespace

double LargestComponent(const TPoint3D& p) {
  const double values[] = {p.x, p.y, p.z};
  return LargestMagnitude(values);
}

ShownText ShownVector(const TPoint3D& p, double largest) {
  return {Triple(ReadableNumber(p.x, largest), ReadableNumber(p.y, largest), ReadableNumber(p.z, largest)),
          Triple(ShortestText(p.x), ShortestText(p.y), ShortestText(p.z))};
}

ShownText ShownNumber(double value, double largest) { return {ReadableNumber(value, largest), ShortestText(value)}; }

ProbeText ProbeTextOf(const Outcome<ProbeResult>& probe, const ProbeSpot& spot, std::size_t terms) {
  const ShownText u = ShownNumber(spot.u, 0), v = ShownNumber(spot.v, 0);
  ProbeText text;
  const std::optional<std::string> not_finite = probe.value ? NotFinite(*probe.value) : std::nullopt;
  if (!probe.value || not_finite) {
    text.point = Parameters(u, v, false) + ": no point (" + (not_finite ? *not_finite : probe.fault.value_or("")) + ")";
    return text;
  }
  const ProbeResult& p = *probe.value;
  text.point = Parameters(u, v, false);
  std::string exact = Parameters(u, v, true);
  for (const PointLine& line : kPointLines) {
    const bool defined = !line.defined || p.*line.defined;
    // A vector read on its own: its components against each other.
    const ShownText shown = defined ? ShownVector(p.*line.vector, LargestComponent(p.*line.vector))
                                    : ShownText{kUndefined, kUndefined};
    text.point += std::string("\n") + line.name + " = " + shown.text;
    exact += std::string("\n") + line.name + " = " + shown.exact;
  }
  AddCurvatureLines(p, text.point, exact);
  text.point_exact = exact;

  // Each column is one table: its numbers are read against each other.
  const TPoint3D sum = SumOfTerms(p.terms);
  std::vector<double> coefficients, components = {LargestComponent(sum)};
  for (const ProbeTerm& term : p.terms) {
    coefficients.push_back(term.coefficient);
    components.push_back(LargestComponent(term.vector));
  }
  const double largest_coefficient = LargestMagnitude(coefficients);
  const double largest_component = LargestMagnitude(components);
  text.term_count = p.terms.size();
  for (std::size_t k = 0; k < std::min(terms, p.terms.size()); ++k)
    text.rows.push_back({p.terms[k].label, ShownNumber(p.terms[k].coefficient, largest_coefficient),
                         ShownVector(p.terms[k].vector, largest_component)});
  text.rows.push_back({kSumLabel, std::nullopt, ShownVector(sum, largest_component)});
  return text;
}

SeamText SeamTextOf(const Outcome<SeamReport>& seam) {
  SeamText text;
  if (!seam.value) {
    text.verdict = "No seam: " + seam.fault.value_or("");
    return text;
  }
  // The table read as one: a jump below 1e-9 of its largest number is
  // rounding noise, shown as the 0 it is.
  std::vector<double> all;
  for (const SeamSample& s : seam.value->samples) all.insert(all.end(), {s.t, s.gap, s.d1_jump, s.d2_jump});
  const double largest = LargestMagnitude(all);
  // Each curvature column read with its own kind on both sides: the normal
  // and mean curvatures are of one unit, the Gaussian of its square, and all
  // are far below the jumps.
  std::vector<double> across, gaussian, mean;
  for (const SeamSample& s : seam.value->samples)
    for (const SeamCurvature* c : {&s.first_curvature, &s.second_curvature}) {
      if (!c->defined) continue;
      across.push_back(c->across);
      gaussian.push_back(c->gaussian);
      mean.push_back(c->mean);
    }
  const double largest_across = LargestMagnitude(across), largest_gaussian = LargestMagnitude(gaussian),
               largest_mean = LargestMagnitude(mean);
  const auto side = [](const SeamCurvature& c, double value, double largest) {
    return c.defined ? ShownNumber(value, largest) : ShownText{"no normal", "no normal"};
  };
  for (const SeamSample& s : seam.value->samples) {
    std::vector<ShownText>& row = text.rows.emplace_back();
    for (double value : {s.t, s.gap, s.d1_jump, s.d2_jump}) row.push_back(ShownNumber(value, largest));
    const SeamCurvature& a = s.first_curvature;
    const SeamCurvature& b = s.second_curvature;
    row.insert(row.end(), {side(a, a.across, largest_across), side(b, b.across, largest_across),
                           side(a, a.gaussian, largest_gaussian), side(b, b.gaussian, largest_gaussian),
                           side(a, a.mean, largest_mean), side(b, b.mean, largest_mean)});
  }
  text.verdict = std::string("Continuity across the seam: ") + ContinuityName(seam.value->continuity) +
                 " (a jump counts as zero within 1e-12 of the quantities it compares)";
  return text;
}
