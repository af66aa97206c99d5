#include "WebPanel.h"

#include <algorithm>

#include "ControlPanel/NumberText.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/ViewImageSize.h"
#include "Graph3d/WindowTop.h"

namespace {

// The desktop panel's ranges.
constexpr int kAngleMin = 1, kAngleMax = 89, kAngleIncrement = 5;
constexpr int kWeightMin = 0, kWeightMax = 500, kWeightIncrement = 10, kWeightStart = 100;

}  // namespace

WebPanel::WebPanel(const PanelSettings& settings, const SurfaceModule& module, DrawFn draw,
                   void* context)
    : settings_(settings), module_(module), draw_(draw), context_(context) {
  texts_[kFieldX1] = settings.edit_x1;
  texts_[kFieldX2] = settings.edit_x2;
  texts_[kFieldY1] = settings.edit_y1;
  texts_[kFieldY2] = settings.edit_y2;
  texts_[kFieldAlfa] = std::to_string(std::clamp(settings.alfa, kAngleMin, kAngleMax));
  texts_[kFieldBeta] = std::to_string(std::clamp(settings.beta, kAngleMin, kAngleMax));
  for (int k = kFieldFirstWeight; k < kFieldCount; ++k) texts_[k] = std::to_string(kWeightStart);
}

WebPanel::SpinRange WebPanel::RangeOf(int field) {
  if (field == kFieldAlfa || field == kFieldBeta) return {kAngleMin, kAngleMax, kAngleIncrement};
  return {kWeightMin, kWeightMax, kWeightIncrement};
}

int WebPanel::SpinValue(int field) const {
  return TextToWholeNumber(texts_[field]).value_or(RangeOf(field).min);
}

void WebPanel::SetSpinValue(int field, int value) {
  const SpinRange range = RangeOf(field);
  const std::string text = std::to_string(std::clamp(value, range.min, range.max));
  if (texts_[field] == text) return;
  texts_[field] = text;
  ChangeView();  // the spin edit's Changed
}

void WebPanel::BeginAction() {
  fault_.reset();
  drew_ = false;
}

void WebPanel::Type(int field, const std::string& text) {
  BeginAction();
  if (field < 0 || field >= kFieldCount || field == kFieldY2 || texts_[field] == text) return;
  texts_[field] = text;
  if (IsSpin(field)) ChangeView();
}

void WebPanel::Start() {
  BeginAction();
  ReadParameters();
  Redraw();
}

void WebPanel::Step(int field, int steps) {
  BeginAction();
  if (!IsSpin(field)) return;
  const long long stepped = SpinValue(field) + static_cast<long long>(steps) * RangeOf(field).increment;
  const SpinRange range = RangeOf(field);
  SetSpinValue(field, static_cast<int>(std::clamp<long long>(stepped, range.min, range.max)));
}

void WebPanel::Leave(int field) {
  BeginAction();
  if (IsSpin(field)) SetSpinValue(field, SpinValue(field));
  else if (field == kFieldX1 || field == kFieldX2 || field == kFieldY1) SetY2();
}

void WebPanel::ReadWindowEdges() {
  state_.win_x1 = TextToFloat(texts_[kFieldX1]);
  state_.win_x2 = TextToFloat(texts_[kFieldX2]);
  state_.win_y1 = TextToFloat(texts_[kFieldY1]);
}

void WebPanel::ReadParameters() {
  ReadWindowEdges();
  state_.win_y2 = TextToFloat(texts_[kFieldY2]);
  state_.alfa = SpinValue(kFieldAlfa);
  state_.beta = SpinValue(kFieldBeta);
  if (module_.ReadWeights && settings_.weight_grid)
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) state_.weights[i][j] = SpinValue(kFieldFirstWeight + 4 * i + j);
  state_.data_read = true;
}

void WebPanel::ChangeView() {
  if (module_.rereads_on_view_change) {
    ReadParameters();
  } else {
    state_.alfa = SpinValue(kFieldAlfa);
    state_.beta = SpinValue(kFieldBeta);
  }
  Redraw();
}

void WebPanel::SetY2() {
  ReadWindowEdges();
  try {
    state_.win_y2 = WindowTop(state_.win_x1, state_.win_x2, state_.win_y1, kViewImageWidth,
                              kViewImageHeight);
    texts_[kFieldY2] = FloatToFixed2(state_.win_y2);
  } catch (const FloatFault& fault) {
    fault_ = fault.what();
  }
}

void WebPanel::Redraw() {
  drew_ = true;
  if (std::optional<std::string> fault = draw_(state_, context_); fault && !fault_) fault_ = fault;
}
