#include "WebPanel.h"

#include "ProbeMemo.h"

#include "Graph3d/ViewImageSize.h"
#include "Scenes/SceneInput.h"

WebPanel::WebPanel(const ProgramRecord& program) : model_(program) {
  model_.SetPen(&pen_);
  // The picture's probe mark takes the probe the step's texts keep; where
  // it faults, the picture works it out and reports the fault itself.
  model_.SetProbeSource([&program](const SurfaceState& state, const ProbeSpot& spot) -> const ProbeResult* {
    const Outcome<ProbeResult>& probe = RememberedProbe(program, state, spot);
    return probe.value && !probe.fault ? &*probe.value : nullptr;
  });
  blank_.SetSize(kViewImageWidth, kViewImageHeight, Rgb{255, 255, 255});
}

const Raster& WebPanel::Image() const {
  const Raster& shown = model_.Shown().image;
  return shown.Width() > 0 ? shown : blank_;
}

std::optional<std::string> WebPanel::Fault() const {
  if (model_.Faults().empty()) return std::nullopt;
  return model_.Faults().front().text;
}

std::string WebPanel::FaultAdvice() const {
  return model_.Faults().empty() ? std::string() : model_.Faults().front().advice;
}

bool WebPanel::SetData(SurfaceData data) {
  if (!model_.SetData(std::move(data))) return false;
  model_.RereadIfStarted();
  return true;
}

void WebPanel::SetWeight(int row, int column, int value) {
  if (row < 0 || row > 3 || column < 0 || column > 3) return;
  const int field = WeightField(row, column);
  const std::string text = SpinText(value, FieldLimits(field));
  if (model_.Started()) {
    model_.Type(field, text);
    return;
  }
  PanelInput input = model_.Input();
  input.weights[std::size_t(row)][std::size_t(column)] = text;
  model_.PutState(model_.Data(), input);
}

void WebPanel::PutScene(const Scene& scene) {
  model_.PutState(scene.data, model_.Input());
  model_.PutInput(SceneInput(scene, model_.Input()));  // the top edge derived
  model_.RereadIfStarted();
}

void WebPanel::PutState(SurfaceData data, PanelInput input) {
  model_.PutState(std::move(data), std::move(input));
  model_.RereadIfStarted();
}
