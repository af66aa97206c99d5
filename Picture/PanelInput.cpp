#include "PanelInput.h"

#include "NumberText.h"
#include "ProgramTable/PanelLimits.h"

PanelInput StartInput(const ProgramRecord& program) {
  const PanelSettings& s = program.settings;
  PanelInput input{std::to_string(s.alfa), std::to_string(s.beta), std::string(s.edit_x1),
                   std::string(s.edit_x2), std::string(s.edit_y1), std::string(s.edit_y2), {}};
  // Filled for every program, though ReadState looks at the weights only when the module is
  // weighted.
  for (auto& row : input.weights) row.fill(std::to_string(kWeightStart));
  return input;
}

SurfaceState ReadState(const ProgramRecord& program, const PanelInput& input, SurfaceData data) {
  SurfaceState state{std::move(data), {}, false};
  if (program.module.weighted)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) state.weights[i][j] = SpinValue(input.weights[i][j], kWeightMin);
  return state;
}

ViewState ReadView(const PanelInput& input) {
  return ViewState{double(SpinValue(input.alfa, kAngleMin)), double(SpinValue(input.beta, kAngleMin)),
                   TextToFloat(input.x1), TextToFloat(input.x2), TextToFloat(input.y1),
                   TextToFloat(input.y2), {}};
}
