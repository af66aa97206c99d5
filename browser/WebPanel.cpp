#include "WebPanel.h"

#include <algorithm>

#include "Graph3d/FloatFault.h"
#include "Graph3d/ViewImageSize.h"
#include "Graph3d/WindowTop.h"
#include "Picture/EdgeText.h"
#include "Picture/FaultAdvice.h"
#include "Picture/GeneralText.h"
#include "Picture/NumberText.h"
#include "ProgramTable/PanelLimits.h"
#include "Scenes/SceneInput.h"

namespace {
constexpr Rgb kWhite{255, 255, 255};
// A zoomed edge's significant digits: the page's edits are wide enough for
// six (index.html's .scale width; the desktop's narrow ones show as many as
// fit).
constexpr int kZoomedEdgeDigits = 6;
}  // namespace

WebPanel::WebPanel(const ProgramRecord& program)
    : program_(program),
      input_(StartInput(program)),
      data_(program.module.BuiltInData()),
      read_state_{ZeroData(program.module.BuiltInData()), {}, false} {
  for (int field : {kFieldAlfa, kFieldBeta}) {
    const SpinRange range = RangeOf(field);
    TextAt(field) = std::to_string(std::clamp(SpinValueOf(field), range.min, range.max));
  }
  shown_.image.SetSize(kViewImageWidth, kViewImageHeight, kWhite);
}

WebPanel::SpinRange WebPanel::RangeOf(int field) {
  if (field == kFieldAlfa || field == kFieldBeta) return {kAngleMin, kAngleMax, kAngleIncrement};
  return {kWeightMin, kWeightMax, kWeightIncrement};
}

int WebPanel::SpinValueOf(int field) const { return SpinValue(Text(field), RangeOf(field).min); }

void WebPanel::SetSpinValue(int field, int value) {
  const SpinRange range = RangeOf(field);
  const std::string text = std::to_string(std::clamp(value, range.min, range.max));
  if (TextAt(field) == text) return;
  TextAt(field) = text;
  ChangeView();  // the spin edit's Changed
}

void WebPanel::BeginAction() {
  if (!defer_faults_) fault_.reset();
  drew_ = false;
}

void WebPanel::Type(int field, const std::string& text) {
  BeginAction();
  if (field < 0 || field >= kFieldCount || field == kFieldY2 || TextAt(field) == text) return;
  TextAt(field) = text;
  if (IsSpin(field)) ChangeView();
}

void WebPanel::Start() {
  BeginAction();
  started_ = true;
  ReadParameters();
  Redraw();
}

void WebPanel::Step(int field, int steps) {
  BeginAction();
  if (!IsSpin(field)) return;
  const SpinRange range = RangeOf(field);
  const long long stepped = SpinValueOf(field) + static_cast<long long>(steps) * range.increment;
  SetSpinValue(field, static_cast<int>(std::clamp<long long>(stepped, range.min, range.max)));
}

void WebPanel::Leave(int field) {
  BeginAction();
  if (IsSpin(field)) SetSpinValue(field, SpinValueOf(field));
  else if (field == kFieldX1 || field == kFieldX2 || field == kFieldY1) SetY2();
}

void WebPanel::ReadWindowEdges() {
  read_view_.x1 = TextToFloat(input_.x1);
  read_view_.x2 = TextToFloat(input_.x2);
  read_view_.y1 = TextToFloat(input_.y1);
}

void WebPanel::ReadParameters() {
  const ViewState view = ReadView(input_);
  read_view_.x1 = view.x1;
  read_view_.x2 = view.x2;
  read_view_.y1 = view.y1;
  read_view_.y2 = view.y2;
  read_view_.alfa = view.alfa;
  read_view_.beta = view.beta;
  const SurfaceState state = ReadState(program_, input_, data_);
  if (program_.module.weighted) read_state_.weights = state.weights;
  read_state_.data = state.data;
}

void WebPanel::ChangeView() {
  if (program_.module.rereads_on_view_change) {
    ReadParameters();
  } else {
    read_view_.alfa = SpinValueOf(kFieldAlfa);
    read_view_.beta = SpinValueOf(kFieldBeta);
  }
  Redraw();
}

void WebPanel::SetY2() {
  ReadWindowEdges();
  try {
    read_view_.y2 = WindowTop(read_view_.x1, read_view_.x2, read_view_.y1, kViewImageWidth,
                              kViewImageHeight);
    input_.y2 = FloatToFixed2(read_view_.y2);
  } catch (const FloatFault& fault) {
    Meet(fault.what());
  }
}

void WebPanel::RedrawStarted() {
  BeginAction();
  if (started_) ChangeView();
}

std::pair<SurfaceState, ViewState> WebPanel::Drawn() const {
  std::pair<SurfaceState, ViewState> drawn{read_state_, read_view_};
  if (amend_) amend_(drawn.first, drawn.second);
  return drawn;
}

SurfaceState WebPanel::State() const { return Drawn().first; }

ViewState WebPanel::View() const { return Drawn().second; }

void WebPanel::Redraw() {
  drew_ = true;
  const auto [state, view] = Drawn();
  shown_ = DrawPicture(program_, state, view, pen_lines_ ? &pen_ : nullptr);
  if (shown_.fault && !fault_) Meet(*shown_.fault);
}

void WebPanel::Meet(const std::string& fault) {
  const auto [state, view] = Drawn();
  fault_ = fault;
  // The page's picture is always on the page: its keys always reach it.
  fault_advice_ = ::FaultAdvice(fault, program_, state, view, started_, true);
}

void WebPanel::TurnTo(int alfa, int beta) {
  BeginAction();
  const int old_alfa = Alfa(), old_beta = Beta();
  // The view turns all the way round: the horizontal angle is shown as a
  // typed one is, beyond the arrows' range, as the desktop panel shows it.
  const SpinRange range = RangeOf(kFieldBeta);
  TextAt(kFieldAlfa) = std::to_string(alfa);
  TextAt(kFieldBeta) = std::to_string(std::clamp(beta, range.min, range.max));
  if (Alfa() != old_alfa || Beta() != old_beta) ChangeView();
}

void WebPanel::ShowWindow(double x1, double x2, double y1) {
  BeginAction();
  const std::string x1_text = GeneralText(x1, kZoomedEdgeDigits);
  const std::string x2_text = GeneralText(x2, kZoomedEdgeDigits);
  // Edges the edits cannot show apart change nothing, as on the desktop.
  if (!(TextToFloat(x1_text) < TextToFloat(x2_text))) return;
  input_.x1 = x1_text;
  input_.x2 = x2_text;
  input_.y1 = GeneralText(y1, kZoomedEdgeDigits);
  SetY2();
  ChangeView();
}

bool WebPanel::ShowWindowOutward(double x1, double x2, double y1) {
  BeginAction();
  const std::string x1_text = EdgeText(x1, kZoomedEdgeDigits, EdgeRounding::kDown);
  const std::string x2_text = EdgeText(x2, kZoomedEdgeDigits, EdgeRounding::kUp);
  if (!(TextToFloat(x1_text) < TextToFloat(x2_text))) return false;
  input_.x1 = x1_text;
  input_.x2 = x2_text;
  input_.y1 = EdgeText(y1, kZoomedEdgeDigits, EdgeRounding::kDown);
  SetY2();
  ChangeView();
  return true;
}

void WebPanel::ResetView() {
  BeginAction();
  const PanelSettings& settings = program_.settings;
  input_.x1 = settings.edit_x1;
  input_.x2 = settings.edit_x2;
  input_.y1 = settings.edit_y1;
  SetY2();
  const SpinRange range = RangeOf(kFieldAlfa);
  TextAt(kFieldAlfa) = std::to_string(std::clamp(settings.alfa, range.min, range.max));
  TextAt(kFieldBeta) = std::to_string(std::clamp(settings.beta, range.min, range.max));
  ChangeView();
}

bool WebPanel::SetData(SurfaceData data) {
  BeginAction();
  if (!FitsShape(data, program_.module.BuiltInData(), program_.module.any_degree)) return false;
  data_ = std::move(data);
  RereadIfStarted();
  return true;
}

void WebPanel::SetWeight(int row, int column, int value) {
  BeginAction();
  if (row < 0 || row > 3 || column < 0 || column > 3) return;
  const int field = kFieldFirstWeight + 4 * row + column;
  if (started_) {
    SetSpinValue(field, value);
  } else {
    const SpinRange range = RangeOf(field);
    TextAt(field) = std::to_string(std::clamp(value, range.min, range.max));
  }
}

void WebPanel::PutScene(const Scene& scene) {
  BeginAction();
  input_ = SceneInput(scene, input_);
  SetY2();
  data_ = scene.data;
  RereadIfStarted();
}

void WebPanel::PutState(SurfaceData data, PanelInput input) {
  BeginAction();
  data_ = std::move(data);
  input_ = std::move(input);
  RereadIfStarted();
}

void WebPanel::RereadIfStarted() {
  if (!started_) return;
  ReadParameters();
  Redraw();
}
