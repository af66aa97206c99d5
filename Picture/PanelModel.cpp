#include "PanelModel.h"

#include "EdgeText.h"
#include "FaultAdvice.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/ViewImageSize.h"
#include "Graph3d/WindowTop.h"
#include "NumberText.h"
#include "SpinRule.h"

namespace {
// A typed edge's most significant digits: an edit that shows them all gets six.
constexpr int kMostEdgeDigits = 6;
}  // namespace

PanelModel::PanelModel(const ProgramRecord& program, std::function<Surroundings()> surroundings)
    : program_(program),
      surroundings_(surroundings ? std::move(surroundings)
                                 : [] { return Surroundings{kViewImageWidth, kViewImageHeight, true}; }),
      input_(StartInput(program)),
      data_(program.module.BuiltInData()),
      read_state_{ZeroData(program.module.BuiltInData()), {}, false} {
  for (int field : {kFieldAlfa, kFieldBeta}) TextAt(field) = LeftSpinText(Text(field), FieldLimits(field));
}

int PanelModel::SpinValueOf(int field) const { return SpinValue(Text(field), FieldLimits(field).min); }

void PanelModel::BeginAction() {
  if (!defer_faults_) faults_.clear();
  drew_ = false;
}

void PanelModel::DeferFaults(bool defer) {
  if (defer && !defer_faults_) faults_.clear();
  defer_faults_ = defer;
}

// Every action's faults end here: a picture's as the pipeline reports it,
// any other as it is thrown. The picture is kept as far as it was drawn.
template <class Run>
void PanelModel::Guarded(Run&& step) {
  try {
    step();
  } catch (const FloatFault& fault) {
    Meet(fault.what());
  }
}

void PanelModel::Meet(const std::string& fault) {
  const auto [state, view] = Drawn();
  // While deferred only the first fault is reported.
  if (defer_faults_ && !faults_.empty()) return;
  faults_.push_back({fault, FaultAdvice(fault, program_, state, view, started_, surroundings_().view_shown)});
}

void PanelModel::Type(int field, const std::string& text) {
  BeginAction();
  if (!IsPanelField(field) || field == kFieldY2 || TextAt(field) == text) return;
  TextAt(field) = text;
  if (IsSpinField(field)) TakeView();
}

void PanelModel::SpinTextTo(int field, const std::string& text) {
  if (TextAt(field) == text) return;
  TextAt(field) = text;
  TakeView();  // the spin edit's change
}

void PanelModel::Start() {
  BeginAction();
  started_ = true;
  Guarded([this] {
    ReadParameters();
    Redraw();
  });
}

void PanelModel::Step(int field, int steps) {
  BeginAction();
  if (IsSpinField(field)) SpinTextTo(field, SteppedSpinText(Text(field), FieldLimits(field), steps));
}

void PanelModel::Leave(int field) {
  BeginAction();
  if (IsSpinField(field)) SpinTextTo(field, LeftSpinText(Text(field), FieldLimits(field)));
  else if (IsWindowEdit(field)) DeriveY2();
}

void PanelModel::ReadWindowEdges() {
  read_view_.x1 = TextToFloat(input_.x1);
  read_view_.x2 = TextToFloat(input_.x2);
  read_view_.y1 = TextToFloat(input_.y1);
}

void PanelModel::DeriveY2() {
  Guarded([this] {
    ReadWindowEdges();
    const Surroundings around = surroundings_();
    read_view_.y2 = WindowTop(read_view_.x1, read_view_.x2, read_view_.y1, around.view_width, around.view_height);
    input_.y2 = FloatToFixed2(read_view_.y2);
  });
}

void PanelModel::ReadParameters() {
  // What the face adds comes with the amendment, never with what was read.
  read_view_ = ::ReadView(input_);
  read_state_ = ReadState(program_, input_, data_);
}

void PanelModel::ChangeView() {
  BeginAction();
  TakeView();
}

void PanelModel::TakeView() {
  Guarded([this] {
    if (program_.module.rereads_on_view_change) {
      ReadParameters();
    } else {
      read_view_.alfa = Alfa();
      read_view_.beta = Beta();
    }
    Redraw();
  });
}

std::pair<SurfaceState, ViewState> PanelModel::Drawn() const {
  std::pair<SurfaceState, ViewState> drawn{read_state_, read_view_};
  if (amend_) amend_(drawn.first, drawn.second);
  return drawn;
}

void PanelModel::Redraw() {
  drew_ = true;
  const auto [state, view] = Drawn();
  shown_ = DrawPicture(program_, state, view, pen_, probe_source_);
  if (shown_.fault) Meet(*shown_.fault);
}

void PanelModel::RedrawStarted() {
  BeginAction();
  if (started_) TakeView();
}

void PanelModel::RereadIfStarted() {
  if (!started_) return;
  Guarded([this] {
    ReadParameters();
    Redraw();
  });
}

void PanelModel::TurnTo(int alfa, int beta) {
  BeginAction();
  const int old_alfa = Alfa(), old_beta = Beta();
  if (alfa != old_alfa) TextAt(kFieldAlfa) = std::to_string(alfa);
  TextAt(kFieldBeta) = SpinText(beta, FieldLimits(kFieldBeta));
  if (Alfa() != old_alfa || Beta() != old_beta) TakeView();
}

bool PanelModel::ShowWindow(double x1, double x2, double y1, bool outward, const ShowsWhole& shows_whole) {
  BeginAction();
  const EdgeRounding low = outward ? EdgeRounding::kDown : EdgeRounding::kNearest;
  const EdgeRounding high = outward ? EdgeRounding::kUp : EdgeRounding::kNearest;
  // As many digits as the edit shows whole: the picture is then drawn from
  // the numbers a student reads there.
  const auto fitting = [&](int field, double value, EdgeRounding rounding) {
    std::string text;
    for (int digits = kMostEdgeDigits; digits >= 1; --digits) {
      text = EdgeText(value, digits, rounding);
      if (!shows_whole || shows_whole(field, text)) break;
    }
    return text;
  };
  const std::string x1_text = fitting(kFieldX1, x1, low), x2_text = fitting(kFieldX2, x2, high);
  if (!(TextToFloat(x1_text) < TextToFloat(x2_text))) return false;
  input_.x1 = x1_text;
  input_.x2 = x2_text;
  input_.y1 = fitting(kFieldY1, y1, low);
  DeriveY2();
  TakeView();
  return true;
}

void PanelModel::ResetView() {
  BeginAction();
  const PanelSettings& settings = program_.settings;
  input_.x1 = settings.edit_x1;
  input_.x2 = settings.edit_x2;
  input_.y1 = settings.edit_y1;
  DeriveY2();
  TextAt(kFieldAlfa) = SpinText(settings.alfa, FieldLimits(kFieldAlfa));
  TextAt(kFieldBeta) = SpinText(settings.beta, FieldLimits(kFieldBeta));
  TakeView();
}

void PanelModel::PutInput(const PanelInput& input) {
  BeginAction();
  const std::string y2 = input_.y2;  // derived, never typed
  input_ = input;
  input_.y2 = y2;
  DeriveY2();
}

bool PanelModel::SetData(SurfaceData data) {
  BeginAction();
  if (!FitsShape(data, program_.module.BuiltInData(), program_.module.any_degree)) return false;
  data_ = std::move(data);
  return true;
}

void PanelModel::PutState(SurfaceData data, PanelInput input) {
  BeginAction();
  data_ = std::move(data);
  input_ = std::move(input);
}
