#include "ConstructionJson.h"

#include "surfaces/Curvature.h"

#include <cmath>

#include "surfaces/ShortestText.h"

namespace {

// Puts a backslash before a quote or a backslash and copies other characters as they are, so a"b
// comes out as "a\"b".
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// One object's numbers: each one written as JsonNumber writes it, and the
// first that is not finite remembered by its field.
class Numbers {
 public:
  std::string Number(double value, const std::string& field) {
    if (!std::isfinite(value) && !fault_)
      fault_ = field + (std::isnan(value) ? ": not a number" : ": infinite");
    return JsonNumber(value);
  }

  // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of "[" + string.
  std::string Vector(const TPoint3D& p, const std::string& field) {
    std::string out = "[";
    out.append(Number(p.x, field + "[0]")).append(", ").append(Number(p.y, field + "[1]")).append(", ");
    return out.append(Number(p.z, field + "[2]")).append("]");
  }

  // The object's end: its fault, if any, and then its closing brace.
  std::string End(std::optional<std::string>* fault) const {
    if (fault) *fault = fault_;
    return fault_ ? ", \"fault\": " + Quoted(*fault_) + "}" : "}";
  }

 private:
  std::optional<std::string> fault_;
};

}  // namespace

std::string JsonNumber(double value) { return std::isfinite(value) ? ShortestText(value) : "null"; }

std::string ProbeJson(std::string_view program, std::optional<int> patch, double u, double v,
                      const ProbeResult& probe, std::optional<std::string>* fault) {
  Numbers numbers;
  std::string json = "{\"program\": " + Quoted(program);
  if (patch) json += ", \"patch\": " + std::to_string(*patch);
  json += ", \"u\": " + numbers.Number(u, "u") + ", \"v\": " + numbers.Number(v, "v");
  json += ", \"point\": " + numbers.Vector(probe.point, "point") +
          ", \"du\": " + numbers.Vector(probe.du, "du") + ", \"dv\": " + numbers.Vector(probe.dv, "dv") +
          ", \"duu\": " + numbers.Vector(probe.duu, "duu") + ", \"duv\": " + numbers.Vector(probe.duv, "duv") +
          ", \"dvv\": " + numbers.Vector(probe.dvv, "dvv") +
          ", \"normal\": " + (probe.normal_defined ? numbers.Vector(probe.normal, "normal") : "null");
  const CurvatureAt c = CurvatureOf(JetOf(probe));
  json += ", \"curvature\": ";
  if (!probe.normal_defined || !c.defined) {
    json += "null";
  } else {
    json += "{\"gaussian\": " + numbers.Number(c.gaussian, "curvature.gaussian") +
            ", \"mean\": " + numbers.Number(c.mean, "curvature.mean") + ", \"principal\": [" +
            numbers.Number(c.k1, "curvature.principal[0]") + ", " +
            numbers.Number(c.k2, "curvature.principal[1]") + "], \"directions\": [" +
            numbers.Vector(c.direction1, "curvature.directions[0]") + ", " +
            numbers.Vector(c.direction2, "curvature.directions[1]") + "]}";
  }
  json += ", \"terms\": [";
  for (std::size_t k = 0; k < probe.terms.size(); ++k) {
    const ProbeTerm& term = probe.terms[k];
    const std::string field = "terms[" + std::to_string(k) + "].";
    json += std::string(k ? ", " : "") + "{\"label\": " + Quoted(term.label) +
            ", \"coefficient\": " + numbers.Number(term.coefficient, field + "coefficient") +
            ", \"vector\": " + numbers.Vector(term.vector, field + "vector") + "}";
  }
  return json + "]" + numbers.End(fault);
}

std::string PointConstructionJson(std::string_view program, std::optional<int> patch, const ConstructSpot& spot,
                                  const PointConstruction& construction, const StepsText& list,
                                  std::optional<std::string>* fault) {
  Numbers numbers;
  std::string json = "{\"program\": " + Quoted(program);
  if (patch) json += ", \"patch\": " + std::to_string(*patch);
  json += ", \"u\": " + numbers.Number(spot.u, "u") + ", \"v\": " + numbers.Number(spot.v, "v");
  json += ", \"order\": " + Quoted(spot.order == ConstructOrder::kUFirst ? "uv" : "vu");
  json += ", \"scheme\": " + Quoted(construction.scheme) + ", \"note\": " + Quoted(construction.note);
  json += std::string(", \"weighted\": ") + (construction.weighted ? "true" : "false") + ", \"steps\": [";
  for (std::size_t k = 0; k < construction.steps.size(); ++k) {
    const ConstructionStep& step = construction.steps[k];
    json += std::string(k ? ", " : "") + "{\"title\": " + Quoted(step.title) + ", \"points\": [";
    for (std::size_t m = 0; m < step.points.size(); ++m) {
      const ConstructedPoint& p = step.points[m];
      const std::string field = "steps[" + std::to_string(k) + "].points[" + std::to_string(m) + "].";
      json += std::string(m ? ", " : "") + "{\"label\": " + Quoted(p.label) +
              ", \"point\": " + numbers.Vector(p.point, field + "point");
      if (construction.weighted) json += ", \"weight\": " + numbers.Number(p.weight, field + "weight");
      json += "}";
    }
    json += "], \"lines\": [";
    for (std::size_t c = 0; c < step.chains.size(); ++c) {
      json += c ? ", [" : "[";
      for (std::size_t m = 0; m < step.chains[c].size(); ++m)
        json += (m ? ", " : "") + std::to_string(step.chains[c][m]);
      json += "]";
    }
    json += "]}";
  }
  json += "], \"point\": " + numbers.Vector(construction.point, "point") +
          ", \"probe_point\": " + numbers.Vector(construction.probe_point, "probe_point") +
          ", \"difference\": " + numbers.Vector(construction.difference, "difference") +
          ", \"list\": " + StepsListJson(list);
  return json + numbers.End(fault);
}

namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

template <class Items, class Each>
std::string List(const Items& items, Each&& each) {
  std::string json = "[";
  for (const auto& item : items) json.append(json.size() > 1 ? ", " : "").append(each(item));
  return json.append("]");
}

std::string Cell(const ShownText& shown) {
  std::string cell = "[";
  return cell.append(Quoted(shown.text)).append(", ").append(Quoted(shown.exact)).append("]");
}

}  // namespace

std::string StepsListJson(const StepsText& text) {
  const auto string = [](const std::string& s) { return Quoted(s); };
  return "{\"scheme\": " + Quoted(text.scheme) + ", \"note\": " + Quoted(text.note) +
         ", \"level\": " + Quoted(text.level) + ", \"columns\": " + List(text.columns, string) +
         ", \"rows\": " + List(text.rows, [](const std::vector<ShownText>& row) { return List(row, Cell); }) +
         ", \"result\": " + List(text.result, string) + ", \"at_first\": " + Bool(text.at_first) +
         ", \"at_last\": " + Bool(text.at_last) + "}";
}

std::string SeamJson(std::string_view program, const SeamReport& seam, std::optional<std::string>* fault) {
  Numbers numbers;
  std::string json = "{\"program\": " + Quoted(program) + ", \"samples\": [";
  for (std::size_t k = 0; k < seam.samples.size(); ++k) {
    const SeamSample& s = seam.samples[k];
    const std::string field = "samples[" + std::to_string(k) + "].";
    json += std::string(k ? ", " : "") + "{\"t\": " + numbers.Number(s.t, field + "t") +
            ", \"gap\": " + numbers.Number(s.gap, field + "gap") +
            ", \"d1_jump\": " + numbers.Number(s.d1_jump, field + "d1_jump") +
            ", \"d2_jump\": " + numbers.Number(s.d2_jump, field + "d2_jump") + ", \"curvature\": [";
    const SeamCurvature* sides[] = {&s.first_curvature, &s.second_curvature};
    for (std::size_t p = 0; p < 2; ++p) {
      const SeamCurvature& c = *sides[p];
      const std::string at = field + "curvature[" + std::to_string(p) + "].";
      json += p ? ", " : "";
      json += !c.defined ? "null"
                         : "{\"across\": " + numbers.Number(c.across, at + "across") +
                               ", \"gaussian\": " + numbers.Number(c.gaussian, at + "gaussian") +
                               ", \"mean\": " + numbers.Number(c.mean, at + "mean") + "}";
    }
    json += "]}";
  }
  return json + "], \"continuity\": " + Quoted(ContinuityName(seam.continuity)) + numbers.End(fault);
}
