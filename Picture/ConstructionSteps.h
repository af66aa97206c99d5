#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Inspect.h"
#include "InspectText.h"
#include "surfaces/PointConstruction.h"

// Stepping through how the probe's point is built, one rule for every face:
// the order (u first or v first), the level shown, play (the levels one after
// another), and a sweep of u or of v from 0 to 1 that leaves the point's
// trail. A face owns only the timer: it calls Tick every FrameMs while
// Running, and moves its probe to the spot a sweep's frame returns.
//
// The levels are the construction's steps, counted from 0 (the data the
// scheme starts from); a construction of n steps has levels 0..n-1, the last
// the point made. Nothing chosen: the last, whatever the count becomes.

// A sweep's frames: the parameter at 0, 1/32, ..., 1.
inline constexpr int kSweepSegments = 32;
inline constexpr int kPlayFrameMs = 700;   // long enough to read a level
inline constexpr int kSweepFrameMs = 60;   // about two seconds a sweep

// The controls' texts and keys, the same on every face.
struct StepsControl {
  const char* text;
  const char* key;
};
inline constexpr const char* kStepsTitle = "How the point is built, step by step";
inline constexpr const char* kStepsShow = "Show the steps at the probe's point";  // under a caption of the title
inline constexpr const char* kStepsOrders[] = {"along u first", "along v first"};
inline constexpr StepsControl kStepsBack{"Back", "["}, kStepsForward{"Step", "]"}, kStepsPlay{"Play", "P"},
    kStepsStop{"Stop", "P"}, kStepsSweepU{"Sweep u", "U"}, kStepsSweepV{"Sweep v", "V"};
inline constexpr const char* kStepsNoProbe = "Open the probe: the point is built where it stands.";

// What a sweep's frame asks the face to show.
struct StepsFrame {
  std::optional<ProbeSpot> spot;  // a sweep's next spot; nothing while playing
  bool more = false;              // whether another frame follows
};

class ConstructionSteps {
 public:
  bool On() const { return on_; }
  // Off stops play and a sweep and forgets the trail and the level chosen.
  void SetOn(bool on);

  ConstructOrder Order() const { return order_; }
  void SetOrder(ConstructOrder order) { order_ = order; }

  // The level shown of a construction of `steps` steps (1 or more).
  std::size_t Level(std::size_t steps) const;
  // The level as chosen, nothing for the last: what a scene keeps.
  const std::optional<std::size_t>& Chosen() const { return level_; }
  void Choose(std::optional<std::size_t> level) { level_ = level; }
  // One level on (at the last it stays), one back (at the first it stays),
  // the first, the last. Each stops play.
  void Forward(std::size_t steps);
  void Back(std::size_t steps);
  void First();
  void Last();

  // From the first level, one level a frame until the last; again: stops.
  void Play();
  bool Playing() const { return playing_; }
  // The parameter along_u (or v) from 0 to 1 at the spot's other one, the
  // trail growing a point a frame; it stops play, and a new sweep forgets the
  // old trail. Returns the first frame's spot.
  ProbeSpot Sweep(bool along_u, const ProbeSpot& from);
  bool Sweeping() const { return sweep_.has_value(); }
  bool Running() const { return playing_ || sweep_; }
  int FrameMs() const { return sweep_ ? kSweepFrameMs : kPlayFrameMs; }
  // The next frame of play or of the sweep.
  StepsFrame Tick(std::size_t steps);
  void Stop();

  // The (u, v) a sweep has passed, in order, on the patch it ran on.
  const std::vector<std::pair<double, double>>& Trail() const { return trail_; }
  int TrailPatch() const { return trail_patch_; }

  // What the construction overlay draws at the probe's spot (the trail only
  // on the patch it was made on); nothing while off.
  std::optional<ConstructionShown> Shown(const ProbeSpot& spot) const;

 private:
  struct SweepRun {
    bool along_u;
    int frame;
    ProbeSpot spot;
  };
  bool on_ = false;
  ConstructOrder order_ = ConstructOrder::kUFirst;
  std::optional<std::size_t> level_;
  bool playing_ = false;
  std::optional<SweepRun> sweep_;
  std::vector<std::pair<double, double>> trail_;
  int trail_patch_ = 0;
};

// How many steps a construction has to step through: one where it faulted
// (the data the scheme starts from, all there is to show).
inline std::size_t StepCount(const Outcome<PointConstruction>& construction) {
  return construction.value ? construction.value->steps.size() : 1;
}

// The steps that show this construction (its order and level), or none.
ConstructionSteps StepsShowing(const std::optional<ConstructionShown>& shown);

// The construction as a face lists it.
struct StepsText {
  std::string scheme;  // the scheme and the order
  std::string note;    // what the data's points are, where they are not the net ("" for none)
  std::string level;   // "Step 3 of 7: along u, level 2", for a live region
  std::vector<std::string> columns;             // step, point, coordinates (and weight)
  std::vector<std::vector<ShownText>> rows;     // every point of the steps shown, in order
  std::vector<std::string> result;              // the point made, the probe's S, a difference not 0
  bool at_first = true, at_last = true;         // where Back and Step have nothing to do
};

// The construction at the spot, through the level, as text: numbers as the
// probe shows them, read against the whole construction's largest.
StepsText StepsTextOf(const Outcome<PointConstruction>& construction, std::size_t level, ConstructOrder order);
