#include "ConstructionSteps.h"

#include <algorithm>
#include <cmath>

#include "ReadableNumber.h"
#include "surfaces/SurfaceModule.h"

void ConstructionSteps::SetOn(bool on) {
  on_ = on;
  if (on) return;
  Stop();
  level_.reset();
  trail_.clear();
}

std::size_t ConstructionSteps::Level(std::size_t steps) const {
  const std::size_t last = steps ? steps - 1 : 0;
  return std::min(level_.value_or(last), last);
}

void ConstructionSteps::Forward(std::size_t steps) {
  playing_ = false;
  const std::size_t next = Level(steps) + 1;
  if (next + 1 >= steps) level_.reset();
  else level_ = next;
}

void ConstructionSteps::Back(std::size_t steps) {
  playing_ = false;
  const std::size_t level = Level(steps);
  level_ = level ? level - 1 : 0;
}

void ConstructionSteps::First() {
  playing_ = false;
  level_ = 0;
}

void ConstructionSteps::Last() {
  playing_ = false;
  level_.reset();
}

void ConstructionSteps::Play() {
  if (playing_) {
    playing_ = false;
    return;
  }
  sweep_.reset();
  playing_ = true;
  level_ = 0;
}

ProbeSpot ConstructionSteps::Sweep(bool along_u, const ProbeSpot& from) {
  playing_ = false;
  ProbeSpot spot = from;
  (along_u ? spot.u : spot.v) = 0;
  sweep_ = SweepRun{along_u, 0, spot};
  trail_ = {{spot.u, spot.v}};
  trail_patch_ = spot.patch;
  return spot;
}

StepsFrame ConstructionSteps::Tick(std::size_t steps) {
  if (playing_) {
    Forward(steps);
    playing_ = level_.has_value();  // the last level ends it
    return {std::nullopt, playing_};
  }
  if (!sweep_) return {};
  SweepRun& run = *sweep_;
  ++run.frame;
  (run.along_u ? run.spot.u : run.spot.v) = run.frame / double(kSweepSegments);
  trail_.push_back({run.spot.u, run.spot.v});
  const ProbeSpot spot = run.spot;
  if (run.frame == kSweepSegments) sweep_.reset();
  return {spot, sweep_.has_value()};
}

void ConstructionSteps::Stop() {
  playing_ = false;
  sweep_.reset();
}

std::optional<ConstructionShown> ConstructionSteps::Shown(const ProbeSpot& spot) const {
  if (!on_) return std::nullopt;
  ConstructionShown shown{{spot.patch, spot.u, spot.v, order_}, level_, {}};
  if (trail_patch_ == spot.patch) shown.trail = trail_;
  return shown;
}

ConstructionSteps StepsShowing(const std::optional<ConstructionShown>& shown) {
  ConstructionSteps steps;
  if (!shown) return steps;
  steps.SetOn(true);
  steps.SetOrder(shown->spot.order);
  steps.Choose(shown->level);
  return steps;
}

namespace {

constexpr const char* kColumns[] = {"step", "point", "coordinates"};
constexpr const char* kWeightColumn = "weight";

bool IsZero(const TPoint3D& p) { return p.x == 0 && p.y == 0 && p.z == 0; }

}  // namespace

StepsText StepsTextOf(const Outcome<PointConstruction>& outcome, std::size_t level, ConstructOrder order) {
  StepsText text;
  if (!outcome.value) {
    text.level = "No construction: " + outcome.fault.value_or("");
    return text;
  }
  const PointConstruction& c = *outcome.value;
  const std::size_t steps = c.steps.size();
  level = std::min(level, steps ? steps - 1 : 0);
  text.scheme = c.scheme + (order == ConstructOrder::kUFirst ? ", along u first" : ", along v first");
  text.note = c.note;
  text.level = "Step " + std::to_string(level + 1) + " of " + std::to_string(steps) +
               (steps ? ": " + c.steps[level].title : "");
  text.at_first = level == 0;
  text.at_last = level + 1 >= steps;
  text.columns.assign(std::begin(kColumns), std::end(kColumns));
  if (c.weighted) text.columns.push_back(kWeightColumn);
  // The whole construction is one table: its numbers are read against each
  // other, and stay as they are while the levels are stepped through.
  std::vector<double> components, weights;
  for (const ConstructionStep& step : c.steps)
    for (const ConstructedPoint& p : step.points) {
      components.push_back(LargestComponent(p.point));
      weights.push_back(p.weight);
    }
  const double largest = LargestMagnitude(components), largest_weight = LargestMagnitude(weights);
  for (std::size_t k = 0; k <= level && k < steps; ++k)
    for (const ConstructedPoint& p : c.steps[k].points) {
      std::vector<ShownText>& row = text.rows.emplace_back();
      row.push_back({c.steps[k].title, c.steps[k].title});
      row.push_back({p.label, p.label});
      row.push_back(ShownVector(p.point, largest));
      if (c.weighted) row.push_back(ShownNumber(p.weight, largest_weight));
    }
  text.result.push_back("point made = " + ShownVector(c.point, largest).text);
  if (outcome.fault) {
    text.result.push_back("probe's S: " + *outcome.fault);
    return text;
  }
  text.result.push_back("probe's S = " + ShownVector(c.probe_point, largest).text);
  // Read on its own: the rounding it is, not the 0 it is next to the point.
  if (!IsZero(c.difference))
    text.result.push_back("difference = " + ShownVector(c.difference, LargestComponent(c.difference)).text);
  return text;
}
