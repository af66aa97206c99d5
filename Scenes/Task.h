#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// An exercise a scene carries (docs/scenes.md): a text for the student and
// the checks its data must pass.

// A point to come near: each coordinate given, or nothing (not checked).
struct TaskTarget {
  std::array<std::optional<double>, 3> near;
  double within = 0;
};

// The patch's point S(u, v) near the target.
struct PointCheck {
  int patch = 0;  // 0 or 1
  double u = 0, v = 0;
  TaskTarget target;
};

// The seam inspector's verdict: order 2, 1 or 0 (at least that), or -1 (a gap).
struct SeamCheck {
  int order = 0;
};

// A massnet weight spin edit's value in from..to.
struct WeightCheck {
  int row = 0, column = 0;
  double from = 0, to = 0;
};

// A point of one of the program's tables near the target.
struct NetCheck {
  std::string table;
  int row = 0, column = 0;
  TaskTarget target;
};

using TaskCheck = std::variant<PointCheck, SeamCheck, WeightCheck, NetCheck>;

struct Task {
  std::string text;
  std::vector<TaskCheck> checks;
};
