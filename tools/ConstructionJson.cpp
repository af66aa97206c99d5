#include "ConstructionJson.h"
#include "surfaces/ShortestText.h"

namespace {

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) of "[" + string.
std::string Vector(const TPoint3D& p) {
  std::string out = "[";
  out.append(ShortestText(p.x)).append(", ").append(ShortestText(p.y)).append(", ");
  return out.append(ShortestText(p.z)).append("]");
}

}  // namespace

std::string ProbeJson(std::string_view program, std::optional<int> patch, double u, double v,
                      const ProbeResult& probe) {
  std::string json = "{\"program\": " + Quoted(program);
  if (patch) json += ", \"patch\": " + std::to_string(*patch);
  json += ", \"u\": " + ShortestText(u) + ", \"v\": " + ShortestText(v);
  json += ", \"point\": " + Vector(probe.point) + ", \"du\": " + Vector(probe.du) +
          ", \"dv\": " + Vector(probe.dv) + ", \"duu\": " + Vector(probe.duu) +
          ", \"duv\": " + Vector(probe.duv) + ", \"dvv\": " + Vector(probe.dvv) +
          ", \"normal\": " + (probe.normal_defined ? Vector(probe.normal) : "null");
  json += ", \"terms\": [";
  for (std::size_t k = 0; k < probe.terms.size(); ++k) {
    const ProbeTerm& term = probe.terms[k];
    json += std::string(k ? ", " : "") + "{\"label\": " + Quoted(term.label) +
            ", \"coefficient\": " + ShortestText(term.coefficient) +
            ", \"vector\": " + Vector(term.vector) + "}";
  }
  return json + "]}";
}

std::string SeamJson(std::string_view program, const SeamReport& seam) {
  std::string json = "{\"program\": " + Quoted(program) + ", \"samples\": [";
  for (std::size_t k = 0; k < seam.samples.size(); ++k) {
    const SeamSample& s = seam.samples[k];
    json += std::string(k ? ", " : "") + "{\"t\": " + ShortestText(s.t) +
            ", \"gap\": " + ShortestText(s.gap) + ", \"d1_jump\": " + ShortestText(s.d1_jump) +
            ", \"d2_jump\": " + ShortestText(s.d2_jump) + "}";
  }
  return json + "], \"continuity\": " + Quoted(ContinuityName(seam.continuity)) + "}";
}
