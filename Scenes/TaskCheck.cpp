#include "TaskCheck.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Picture/Inspect.h"
#include "Picture/ReadableNumber.h"
#include "surfaces/ShortestText.h"

namespace {

const char* const kAxes[] = {"x", "y", "z"};

std::string Readable(double value) { return ReadableNumber(value, 0); }

double Coordinate(const TPoint3D& p, std::size_t c) { return c == 0 ? p.x : c == 1 ? p.y : p.z; }

// The point named `what` against the target: near enough, or how far and
// which way each coordinate is off.
CheckVerdict NearTarget(const std::string& what, const TPoint3D& point, const TaskTarget& target) {
  std::vector<std::size_t> given;
  double off[3] = {0, 0, 0};
  for (std::size_t c = 0; c < 3; ++c)
    if (target.near[c]) {
      given.push_back(c);
      off[c] = Coordinate(point, c) - *target.near[c];
    }
  const double distance = std::hypot(off[0], off[1], off[2]);  // no overflow on the way
  const std::string within = Readable(target.within);
  if (distance <= target.within)
    return {true, what + " is " + Readable(distance) + " from the target, within " + within};
  auto side = [&off](std::size_t c) {
    return Readable(std::fabs(off[c])) + (off[c] < 0 ? " below" : " above");
  };
  auto value = [&](std::size_t c) {
    return std::string(kAxes[c]) + " " + Readable(Coordinate(point, c)) + ", " + Readable(*target.near[c]) +
           " asked";
  };
  if (given.size() == 1) {
    const std::size_t c = given[0];
    return {false, what + " is " + side(c) + " the target" + (c == 2 ? "" : std::string(" in ") + kAxes[c]) +
                       ": " + value(c) + " within " + within};
  }
  std::string sides;
  for (std::size_t c : given)
    if (off[c] != 0) sides.append(sides.empty() ? "" : ", ").append(kAxes[c]).append(" ").append(side(c));
  return {false,
          what + " is " + Readable(distance) + " from the target, not within " + within + ": " + sides};
}

std::string PatchPoint(const ProgramRecord& program, const PointCheck& check) {
  const std::string patch = program.module.patch_count > 1 ? std::to_string(check.patch + 1) : "";
  return "S" + patch + "(" + ShortestText(check.u) + ", " + ShortestText(check.v) + ")";
}

CheckVerdict CheckPoint(const ProgramRecord& program, const SurfaceState& state, const PointCheck& check) {
  const std::string what = PatchPoint(program, check);
  const Outcome<ProbeResult> probe = ProbeAt(program, state, ProbeSpot{check.patch, check.u, check.v});
  if (!probe.value) return {false, what + " cannot be found: " + probe.fault.value_or("no point")};
  return NearTarget(what, probe.value->point, check.target);
}

// The largest jump of the order that breaks the continuity, and where.
std::string Break(const SeamReport& seam, int order) {
  const char* const names[] = {"the patches part by ", "S_u jumps by ", "S_uu jumps by "};
  const auto size = [order](const SeamSample& s) {
    return order == 0 ? s.gap : order == 1 ? s.d1_jump : s.d2_jump;
  };
  const auto worst =
      std::max_element(seam.samples.begin(), seam.samples.end(),
                       [&](const SeamSample& a, const SeamSample& b) { return size(a) < size(b); });
  if (worst == seam.samples.end()) return "";
  return names[order] + Readable(size(*worst)) + " at t = " + ShortestText(worst->t);
}

CheckVerdict CheckSeam(const ProgramRecord& program, const SurfaceState& state, const SeamCheck& check) {
  const Outcome<SeamReport> seam = SeamOf(program, state);
  if (!seam.value) return {false, "the seam cannot be inspected: " + seam.fault.value_or("no seam")};
  const int order = seam.value->continuity;
  const std::string is = std::string("the seam is ") + ContinuityName(order);
  if (check.order < 0) {
    if (order < 0) return {true, is + " (a gap), as asked"};
    return {false, is + ", not none: the patches meet all along it; part them"};
  }
  const std::string asked = ContinuityName(check.order);
  if (order >= check.order) return {true, is + ", " + asked + " asked"};
  return {false, is + ", not " + asked + ": " + Break(*seam.value, order + 1)};
}

CheckVerdict CheckWeight(const SurfaceState& state, const WeightCheck& check) {
  const int weight = state.weights[std::size_t(check.row)][std::size_t(check.column)];
  const std::string what = "weight [" + std::to_string(check.row) + "][" + std::to_string(check.column) +
                           "] is " + std::to_string(weight);
  const std::string range = Readable(check.from) + " to " + Readable(check.to);
  if (weight < check.from)
    return {false, what + ": raise it by " + Readable(check.from - weight) + " (" + range + " asked)"};
  if (weight > check.to)
    return {false, what + ": lower it by " + Readable(weight - check.to) + " (" + range + " asked)"};
  return {true, what + ", in " + range};
}

CheckVerdict CheckNet(const SurfaceState& state, const NetCheck& check) {
  const std::string what =
      check.table + "[" + std::to_string(check.row) + "][" + std::to_string(check.column) + "]";
  const auto grid = std::find_if(state.data.begin(), state.data.end(),
                                 [&](const PointGrid& g) { return g.name == check.table; });
  if (grid == state.data.end()) return {false, check.table + " is not in the data"};
  if (check.row >= grid->rows || check.column >= grid->columns)
    return {false, what + " is not there: " + check.table + " is " + std::to_string(grid->rows) + " x " +
                       std::to_string(grid->columns) + "; give it that point again"};
  return NearTarget(what, grid->At(check.row, check.column), check.target);
}

}  // namespace

std::vector<CheckVerdict> CheckTask(const ProgramRecord& program, const Scene& scene) {
  std::vector<CheckVerdict> verdicts;
  if (!scene.task) return verdicts;
  SurfaceState state{scene.data, {}, scene.shows.join_broken};
  if (scene.weights) state.weights = *scene.weights;
  for (const TaskCheck& check : scene.task->checks)
    verdicts.push_back(std::visit(
        [&](const auto& c) -> CheckVerdict {
          using Kind = std::decay_t<decltype(c)>;
          if constexpr (std::is_same_v<Kind, PointCheck>)
            return CheckPoint(program, state, c);
          else if constexpr (std::is_same_v<Kind, SeamCheck>)
            return CheckSeam(program, state, c);
          else if constexpr (std::is_same_v<Kind, WeightCheck>)
            return CheckWeight(state, c);
          else
            return CheckNet(state, c);
        },
        check));
  return verdicts;
}

bool AllPassed(const std::vector<CheckVerdict>& verdicts) {
  return std::all_of(verdicts.begin(), verdicts.end(), [](const CheckVerdict& v) { return v.passed; });
}

std::string VerdictsSummary(const std::vector<CheckVerdict>& verdicts) {
  if (AllPassed(verdicts)) return "Passed: every check holds.";
  const auto failed =
      std::count_if(verdicts.begin(), verdicts.end(), [](const CheckVerdict& v) { return !v.passed; });
  return "Not yet: " + std::to_string(failed) + " of " + std::to_string(verdicts.size()) +
         (verdicts.size() == 1 ? " check fails."
          : failed == 1        ? " checks fails."
                               : " checks fail.");
}

std::string VerdictLine(const CheckVerdict& verdict) {
  return (verdict.passed ? "passed: " : "failed: ") + verdict.text;
}

std::string FailedText(const std::vector<CheckVerdict>& verdicts) {
  std::string text;
  for (const CheckVerdict& verdict : verdicts)
    if (!verdict.passed) text.append(text.empty() ? "" : "; ").append(verdict.text);
  return text;
}

std::string JsonText(std::string_view text) {
  return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string VerdictsJson(const std::vector<CheckVerdict>& verdicts) {
  std::string json =
      std::string("\"passed\": ") + (AllPassed(verdicts) ? "true" : "false") + ", \"checks\": [";
  for (std::size_t k = 0; k < verdicts.size(); ++k)
    json.append(k ? ", " : "")
        .append("{\"passed\": ")
        .append(verdicts[k].passed ? "true" : "false")
        .append(", \"text\": ")
        .append(JsonText(verdicts[k].text))
        .append("}");
  return json + "]";
}
