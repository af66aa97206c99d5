#include "SceneInput.h"

#include "ProgramTable/PanelLimits.h"
#include "surfaces/ShortestText.h"

PanelInput SceneInput(const Scene& scene, PanelInput input) {
  input.alfa = std::to_string(scene.view.alfa);
  input.beta = std::to_string(scene.view.beta);
  input.x1 = ShortestText(scene.view.x1);
  input.x2 = ShortestText(scene.view.x2);
  input.y1 = ShortestText(scene.view.y1);
  // A scene without weights leaves the weight texts as they came in.
  if (scene.weights)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) input.weights[i][j] = std::to_string((*scene.weights)[i][j]);
  return input;
}

Scene SceneOf(const ProgramRecord& program, const PanelInput& input, SurfaceData data) {
  const ViewState view = ReadView(input);
  Scene scene{std::string(program.name),
              {SpinValue(input.alfa, kAngleMin), SpinValue(input.beta, kAngleMin), view.x1, view.x2,
               view.y1},
              std::move(data),
              std::nullopt, {}, std::nullopt};
  if (program.settings.weight_grid)
    scene.weights = ReadState(program, input, {}).weights;
  return scene;
}
