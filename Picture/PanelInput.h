#pragma once

#include <array>
#include <string>

#include "ProgramTable/ProgramTable.h"
#include "SpinRule.h"
#include "ViewState.h"

// The panel's controls as texts, the way a student types them: the angle
// spin edits, the window edits (the top one is derived, but Start reads its
// text too) and the weight spin edits, where the program has them.
struct PanelInput {
  std::string alfa, beta;
  std::string x1, x2, y1, y2;
  std::array<std::array<std::string, 4>, 4> weights;
};

// The program's controls as its panel opens.
PanelInput StartInput(const ProgramRecord& program);

// What Start reads from the controls and hands the picture: the angles and
// the window as they read, the data given, the weights where the program has
// them (zero elsewhere). The construction is left empty.
SurfaceState ReadState(const ProgramRecord& program, const PanelInput& input, SurfaceData data);
ViewState ReadView(const PanelInput& input);
