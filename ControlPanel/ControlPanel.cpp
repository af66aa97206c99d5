#include "ControlPanel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>
#include <tuple>

#include "ApplicationFontDuring.h"
#include "FocusLeave.h"
#include "LabelFit.h"
#include "PanelDesign.h"
#include "Graph3d/FloatFault.h"
#include "Graph3d/ViewImageSize.h"
#include "Graph3d/WindowTop.h"
#include "Picture/EdgeText.h"
#include "Picture/FaultAdvice.h"
#include "Picture/NumberText.h"
#include "ProgramTable/PanelLimits.h"

namespace {

constexpr int kViewLeft = 10, kViewTop = 150;

// The value in as many significant digits, up to six, as the edit shows
// without scrolling.
QString FittingEdgeText(const QLineEdit& edit, double value, EdgeRounding rounding) {
  constexpr int kMostDigits = 6, kTextMargin = 2;  // QLineEdit's own margin each side
  const int room = edit.width() -
                   2 * (edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) +
                        kTextMargin);
  const QFontMetrics metrics(edit.font());
  QString text;
  for (int digits = kMostDigits; digits >= 1; --digits) {
    text = QString::fromStdString(EdgeText(value, digits, rounding));
    if (metrics.horizontalAdvance(text) <= room) break;
  }
  return text;
}

// The number an edit's text reads as.
double NumberIn(const QLineEdit* edit) { return TextToFloat(edit->text().toStdString()); }

std::string TextOf(const TSpinEdit* spin) { return spin->text().toStdString(); }

void TypeQuietly(TSpinEdit* spin, const std::string& text) {
  const QSignalBlocker block(spin);
  spin->SetText(QString::fromStdString(text));
}



}  // namespace

TControl_Panel::TControl_Panel(const ProgramRecord& program, QWidget* parent)
    : QWidget(parent),
      program_(program),
      settings_(program.settings),
      data_(program.module.BuiltInData()),
      read_state_{ZeroData(program.module.BuiltInData()), {}, false} {
  report_error_ = [this](const QString& text, const QString& advice) {
    // The standard error box, with what caused the fault beneath its text.
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), text,
                    QMessageBox::Ok, this);
    box.setInformativeText(advice);
    box.exec();
  };
  exit_action_ = [] { QCoreApplication::exit(0); };
  CreateControls(settings_);
  SetDraw3D();
}

void TControl_Panel::CreateControls(const PanelSettings& settings) {
  setWindowTitle(QString::fromUtf8(settings.panel_caption));
  setFont(DesignFont(kPanelFontPixels));
  const ApplicationFontDuring panel_font_while_built(font());
  resize(settings.width - kFrameWidth, settings.height - kFrameHeight);
  move(settings.left, settings.top);

  Start_Button = new QPushButton("Start", this);
  Placed(Start_Button, kStartButtonPlace);
  Exit_Button = new QPushButton("Exit", this);
  Placed(Exit_Button, kExitButtonPlace);
  EditX1 = new QLineEdit(QString::fromUtf8(settings.edit_x1), this);
  Placed(EditX1, kEditX1Place);
  EditX2 = new QLineEdit(QString::fromUtf8(settings.edit_x2), this);
  Placed(EditX2, kEditX2Place);
  EditY1 = new QLineEdit(QString::fromUtf8(settings.edit_y1), this);
  Placed(EditY1, kEditY1Place);
  EditY2 = new QLineEdit(QString::fromUtf8(settings.edit_y2), this);
  Placed(EditY2, kEditY2Place);
  EditY2->setEnabled(false);
  SpinEditAlfa = new TSpinEdit(kAngleMin, kAngleMax, kAngleIncrement, settings.alfa, this);
  Placed(SpinEditAlfa, kSpinAlfaPlace);
  SpinEditBeta = new TSpinEdit(kAngleMin, kAngleMax, kAngleIncrement, settings.beta, this);
  Placed(SpinEditBeta, kSpinBetaPlace);
  QList<QLabel*> labels;
  for (const LabelDesign& design : kLabels) {
    labels << new QLabel(design.text, this);
    Placed(labels.back(), design.place);
  }
  const QFont label_font = DesignFont(FittingPixelSize(labels, kLabelFontPixels, font()));
  for (QLabel* label : labels) label->setFont(label_font);

  setTabOrder(Start_Button, EditX1);
  setTabOrder(EditX1, EditX2);
  setTabOrder(EditX2, EditY1);
  setTabOrder(EditY1, EditY2);
  setTabOrder(EditY2, Exit_Button);
  setTabOrder(Exit_Button, SpinEditAlfa);
  setTabOrder(SpinEditAlfa, SpinEditBeta);
  Start_Button->setFocus();

  connect(Start_Button, &QPushButton::clicked, this, [this] { Construction(); });
  connect(Exit_Button, &QPushButton::clicked, this, [this] { Exit(); });
  connect(SpinEditAlfa, &TSpinEdit::Changed, this, [this] { ChangeView(); });
  connect(SpinEditBeta, &TSpinEdit::Changed, this, [this] { ChangeView(); });
  for (QLineEdit* edit : {EditX1, EditX2, EditY1}) edit->installEventFilter(this);
  if (settings.weight_grid) CreateWeightGrid();
}

void TControl_Panel::CreateWeightGrid() {
  auto* mark = new QLabel(kWeightMarkText, this);
  QFont bold = DesignFont(kMarkFontPixels);
  bold.setBold(true);
  mark->setFont(bold);
  mark->move(kWeightMarkLeft, kWeightMarkTop);
  auto* header = new QLabel(kWeightHeaderText, this);
  // The digits stand over the columns by their spacing; a substitute font
  // may need more than the design width for the last one.
  PlaceDesign header_place = kWeightHeaderPlace;
  header_place.width = std::max(header_place.width, header->sizeHint().width());
  Placed(header, header_place);
  QWidget* previous = SpinEditBeta;
  for (int i = 0; i < 4; ++i) {
    auto* row_label = new QLabel(QString::number(i), this);
    row_label->move(kRowNumberLeft, RowNumberTop(i));
    for (int j = 0; j < 4; ++j) {
      auto* spin = new TSpinEdit(kWeightMin, kWeightMax, kWeightIncrement, kWeightStart, this);
      spin->setObjectName(QString("SpinEditM%1%2").arg(i).arg(j));
      Placed(spin, WeightSpinPlace(i, j));
      connect(spin, &TSpinEdit::Changed, this, [this] { ChangeView(); });
      setTabOrder(previous, spin);
      previous = spin;
      SpinEditM[i][j] = spin;
    }
  }
}

void TControl_Panel::SetDraw3D() {
  draw3d_ = std::make_unique<TDraw3DForm>();
  draw3d_->setWindowTitle(QString::fromUtf8(settings_.view_caption));
  draw3d_->resize(kViewImageWidth, kViewImageHeight);
  // No image until the first picture: the window's white ground is the
  // same pixels, without a picture's memory and paint at start.
  draw3d_->Show(shown_.image, shown_.labels);
  draw3d_->move(kViewLeft, kViewTop);
  draw3d_->show();
}

// Every handler's faults end here: a picture's as the pipeline reports it,
// any other as it is thrown. The picture is shown as far as it was drawn.
template <class Step>
void TControl_Panel::Guarded(Step&& step) {
  try {
    step();
  } catch (const FloatFault& fault) {
    Report(QString::fromUtf8(fault.what()));
  }
}

void TControl_Panel::Report(const QString& text) {
  const auto [state, view] = Drawn();
  const QString advice =
      QString::fromStdString(FaultAdvice(text.toStdString(), program_, state, view, started_, !draw3d_->isHidden()));
  if (!defer_reports_) {
    ShowReport(text, advice);
  } else if (!deferred_report_) {
    deferred_report_ = {text, advice};
  }
}

void TControl_Panel::DeferErrorReports(bool defer) {
  defer_reports_ = defer;
  if (defer || !deferred_report_) return;
  const auto [text, advice] = *deferred_report_;
  deferred_report_.reset();
  ShowReport(text, advice);
}

void TControl_Panel::ShowReport(const QString& text, const QString& advice) {
  ReleaseSpinArrows();
  report_error_(text, advice);
}

// The error box takes the mouse and the keys while an arrow may still be
// held: its release would never reach the spin edit, whose auto-repeat would
// step on into the same fault behind the box, a box each step.
void TControl_Panel::ReleaseSpinArrows() {
  for (TSpinEdit* spin : findChildren<TSpinEdit*>()) spin->ReleaseArrow();
}

void TControl_Panel::SetY2() {
  Guarded([this] {
    ReadWindowEdges();
    read_view_.y2 = WindowTop(read_view_.x1, read_view_.x2, read_view_.y1, draw3d_->width(),
                              draw3d_->height());
    EditY2->setText(QString::fromStdString(FloatToFixed2(read_view_.y2)));
    EditY2->setCursorPosition(0);  // wider than the box, its leading digits are seen
  });
}

void TControl_Panel::ReadWindowEdges() {
  read_view_.x1 = NumberIn(EditX1);
  read_view_.x2 = NumberIn(EditX2);
  read_view_.y1 = NumberIn(EditY1);
}

PanelInput TControl_Panel::Input() const {
  PanelInput input{TextOf(SpinEditAlfa),
                   TextOf(SpinEditBeta),
                   EditX1->text().toStdString(),
                   EditX2->text().toStdString(),
                   EditY1->text().toStdString(),
                   EditY2->text().toStdString(),
                   {}};
  if (SpinEditM[0][0])
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) input.weights[i][j] = TextOf(SpinEditM[i][j]);
  return input;
}

void TControl_Panel::PutInput(const PanelInput& input) {
  TypeQuietly(SpinEditAlfa, input.alfa);
  TypeQuietly(SpinEditBeta, input.beta);
  EditX1->setText(QString::fromStdString(input.x1));
  EditX2->setText(QString::fromStdString(input.x2));
  EditY1->setText(QString::fromStdString(input.y1));
  if (SpinEditM[0][0])
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) TypeQuietly(SpinEditM[i][j], input.weights[i][j]);
  SetY2();
}

void TControl_Panel::ReadParameters() {
  const PanelInput input = Input();
  const ViewState view = ReadView(input);
  read_view_.x1 = view.x1;
  read_view_.x2 = view.x2;
  read_view_.y1 = view.y1;
  read_view_.y2 = view.y2;
  Alfa = view.alfa;
  Beta = view.beta;
  const SurfaceState state = ReadState(program_, input, data_);
  if (Module().weighted) read_state_.weights = state.weights;
  read_state_.data = state.data;
}

std::pair<SurfaceState, ViewState> TControl_Panel::Drawn() const {
  std::pair<SurfaceState, ViewState> drawn{read_state_, read_view_};
  drawn.second.alfa = Alfa;
  drawn.second.beta = Beta;
  if (amend_) amend_(drawn.first, drawn.second);
  return drawn;
}

SurfaceState TControl_Panel::State() const { return Drawn().first; }

ViewState TControl_Panel::View() const { return Drawn().second; }

void TControl_Panel::Redraw() {
  const auto [state, view] = Drawn();
  shown_ = DrawPicture(program_, state, view, &pen_);
  draw3d_->Show(shown_.image, shown_.labels);
  if (shown_.fault) Report(QString::fromStdString(*shown_.fault));
}

void TControl_Panel::RedrawStarted() {
  if (started_) ChangeView();
}

void TControl_Panel::Construction() {
  started_ = true;
  Guarded([this] {
    ReadParameters();
    Redraw();
  });
}

void TControl_Panel::ChangeView() {
  Guarded([this] {
    if (Module().rereads_on_view_change) {
      ReadParameters();
    } else {
      Alfa = SpinEditAlfa->Value();
      Beta = SpinEditBeta->Value();
    }
    Redraw();
  });
}

void TControl_Panel::TurnTo(int alfa, int beta) {
  const int old_alfa = SpinEditAlfa->Value(), old_beta = SpinEditBeta->Value();
  {
    const QSignalBlocker block_alfa(SpinEditAlfa), block_beta(SpinEditBeta);
    // The view turns all the way round: the horizontal angle is shown as a
    // typed one is, beyond the arrows' range.
    if (alfa != old_alfa) {
      // Leaving the spin edit would pull such an angle back into its range.
      if (SpinEditAlfa->hasFocus() && (alfa < kAngleMin || alfa > kAngleMax))
        Start_Button->setFocus();
      SpinEditAlfa->SetText(QString::number(alfa));
    }
    SpinEditBeta->SetValue(beta);
  }
  if (SpinEditAlfa->Value() != old_alfa || SpinEditBeta->Value() != old_beta) ChangeView();
}

bool TControl_Panel::ShowWindow(double x1, double x2, double y1, bool outward) {
  // As many digits as the narrow edit shows whole: the picture is then
  // drawn from the numbers a student reads there.
  const auto [round_x1, round_x2] = outward ? std::pair(EdgeRounding::kDown, EdgeRounding::kUp)
                                            : std::pair(EdgeRounding::kNearest, EdgeRounding::kNearest);
  const std::tuple<QLineEdit*, QString> edges[] = {{EditX1, FittingEdgeText(*EditX1, x1, round_x1)},
                                                   {EditX2, FittingEdgeText(*EditX2, x2, round_x2)},
                                                   {EditY1, FittingEdgeText(*EditY1, y1, round_x1)}};
  const auto number = [](const QString& text) { return TextToFloat(text.toStdString()); };
  if (!(number(std::get<1>(edges[0])) < number(std::get<1>(edges[1])))) return false;
  for (const auto& [edit, text] : edges) {
    edit->setText(text);
    edit->setCursorPosition(0);
  }
  SetY2();
  ChangeView();
  return true;
}

void TControl_Panel::ResetView() {
  EditX1->setText(QString::fromUtf8(settings_.edit_x1));
  EditX2->setText(QString::fromUtf8(settings_.edit_x2));
  EditY1->setText(QString::fromUtf8(settings_.edit_y1));
  SetY2();
  {
    const QSignalBlocker block_alfa(SpinEditAlfa), block_beta(SpinEditBeta);
    SpinEditAlfa->SetValue(settings_.alfa);
    SpinEditBeta->SetValue(settings_.beta);
  }
  ChangeView();
}

void TControl_Panel::Exit() {
  draw3d_->hide();
  exit_action_();
}

bool TControl_Panel::SetData(SurfaceData data) {
  if (!FitsShape(data, Module().BuiltInData(), Module().any_degree)) return false;
  data_ = std::move(data);
  return true;
}

void TControl_Panel::SetErrorReporter(std::function<void(const QString&)> reporter) {
  report_error_ = [reporter = std::move(reporter)](const QString& text, const QString&) {
    reporter(text);
  };
}

void TControl_Panel::SetFaultReporter(
    std::function<void(const QString& text, const QString& advice)> reporter) {
  report_error_ = std::move(reporter);
}

void TControl_Panel::SetExitAction(std::function<void()> action) {
  exit_action_ = std::move(action);
}

bool TControl_Panel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut &&
      LeavesWithinWindow(static_cast<QFocusEvent*>(event)))
    SetY2();
  return QWidget::eventFilter(watched, event);
}

void TControl_Panel::closeEvent(QCloseEvent* event) {
  event->accept();
  Exit();
}
