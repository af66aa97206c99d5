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

#include "ApplicationFontDuring.h"
#include "FocusLeave.h"
#include "LabelFit.h"
#include "PanelDesign.h"
#include "Graph3d/ViewImageSize.h"
#include "Picture/PanelTexts.h"

namespace {

constexpr int kViewLeft = 10, kViewTop = 150;

// Whether the edit shows the text whole, without scrolling.
bool ShowsWhole(const QLineEdit& edit, const QString& text) {
  constexpr int kTextMargin = 2;  // QLineEdit's own margin each side
  const int room = edit.width() -
                   2 * (edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &edit) +
                        kTextMargin);
  return QFontMetrics(edit.font()).horizontalAdvance(text) <= room;
}

}  // namespace

TControl_Panel::TControl_Panel(const ProgramRecord& program, QWidget* parent)
    : QWidget(parent),
      program_(program),
      model_(program,
             [this] {
               return PanelModel::Surroundings{draw3d_->width(), draw3d_->height(), !draw3d_->isHidden()};
             }),
      settings_(program.settings) {
  model_.SetPen(&pen_);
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

  const auto text = [this](int field) { return QString::fromStdString(model_.Text(field)); };
  const auto spin_edit = [this](int field) {
    const SpinLimits limits = FieldLimits(field);
    return new TSpinEdit(limits.min, limits.max, limits.increment, model_.SpinValueOf(field), this);
  };
  Start_Button = new QPushButton(kStartButtonText, this);
  Placed(Start_Button, kStartButtonPlace);
  Exit_Button = new QPushButton(kExitButtonText, this);
  Placed(Exit_Button, kExitButtonPlace);
  EditX1 = new QLineEdit(text(kFieldX1), this);
  Placed(EditX1, kEditX1Place);
  EditX2 = new QLineEdit(text(kFieldX2), this);
  Placed(EditX2, kEditX2Place);
  EditY1 = new QLineEdit(text(kFieldY1), this);
  Placed(EditY1, kEditY1Place);
  EditY2 = new QLineEdit(text(kFieldY2), this);
  Placed(EditY2, kEditY2Place);
  EditY2->setEnabled(false);
  SpinEditAlfa = spin_edit(kFieldAlfa);
  Placed(SpinEditAlfa, kSpinAlfaPlace);
  SpinEditBeta = spin_edit(kFieldBeta);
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
  for (QLineEdit* edit : {EditX1, EditX2, EditY1}) edit->installEventFilter(this);
  if (settings.weight_grid) CreateWeightGrid();
  for (int field = kFieldAlfa; field < kFieldCount; ++field)
    if (auto* spin = static_cast<TSpinEdit*>(FieldControl(field)))
      connect(spin, &TSpinEdit::Changed, this, [this] { ChangeView(); });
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
      const SpinLimits limits = FieldLimits(WeightField(i, j));
      auto* spin = new TSpinEdit(limits.min, limits.max, limits.increment,
                                 model_.SpinValueOf(WeightField(i, j)), this);
      spin->setObjectName(QString("SpinEditM%1%2").arg(i).arg(j));
      Placed(spin, WeightSpinPlace(i, j));
      setTabOrder(previous, spin);
      previous = spin;
      SpinEditM[i][j] = spin;
    }
  }
}

QWidget* TControl_Panel::FieldControl(int field) const {
  switch (field) {
    case kFieldX1: return EditX1;
    case kFieldX2: return EditX2;
    case kFieldY1: return EditY1;
    case kFieldY2: return EditY2;
    case kFieldAlfa: return SpinEditAlfa;
    case kFieldBeta: return SpinEditBeta;
    default: {
      const int k = field - kFieldFirstWeight;
      return SpinEditM[std::size_t(k / 4)][std::size_t(k % 4)];
    }
  }
}

PanelInput TControl_Panel::Input() const {
  const auto text = [this](int field) {
    const QWidget* control = FieldControl(field);
    if (const auto* spin = qobject_cast<const TSpinEdit*>(control)) return spin->text().toStdString();
    return static_cast<const QLineEdit*>(control)->text().toStdString();
  };
  PanelInput input{text(kFieldAlfa), text(kFieldBeta), text(kFieldX1), text(kFieldX2),
                   text(kFieldY1), text(kFieldY2), {}};
  if (SpinEditM[0][0])
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) input.weights[std::size_t(i)][std::size_t(j)] = text(WeightField(i, j));
  return input;
}

PanelModel& TControl_Panel::Taken() {
  model_.SetTexts(Input());
  return model_;
}

void TControl_Panel::SetDraw3D() {
  draw3d_ = std::make_unique<TDraw3DForm>();
  draw3d_->setWindowTitle(QString::fromUtf8(settings_.view_caption));
  draw3d_->resize(kViewImageWidth, kViewImageHeight);
  // No image until the first picture: the window's white ground is the
  // same pixels, without a picture's memory and paint at start.
  draw3d_->Show(blank_.image, blank_.labels);
  draw3d_->move(kViewLeft, kViewTop);
  draw3d_->show();
}

void TControl_Panel::ShowModel() {
  for (int field = 0; field < kFieldCount; ++field) {
    QWidget* control = FieldControl(field);
    if (!control) continue;
    const QString text = QString::fromStdString(model_.Text(field));
    const QSignalBlocker hold(control);
    if (auto* spin = qobject_cast<TSpinEdit*>(control)) {
      if (spin->text() != text) spin->SetText(text);
    } else if (auto* edit = static_cast<QLineEdit*>(control); edit->text() != text) {
      edit->setText(text);
      // The top edge may be wider than its box: its leading digits are seen.
      if (field == kFieldY2) edit->setCursorPosition(0);
    }
  }
  if (model_.Drew()) draw3d_->Show(model_.Shown().image, model_.Shown().labels);
  if (!model_.Deferring())
    for (const PanelModel::Fault& fault : model_.Faults()) ShowReport(fault);
}

void TControl_Panel::PutEdges(bool cursor_at_start) {
  for (int field : {kFieldX1, kFieldX2, kFieldY1}) {
    auto* edit = static_cast<QLineEdit*>(FieldControl(field));
    const QSignalBlocker hold(edit);
    edit->setText(QString::fromStdString(model_.Text(field)));
    if (cursor_at_start) edit->setCursorPosition(0);
  }
}

void TControl_Panel::DeferErrorReports(bool defer) {
  const bool ends = model_.Deferring() && !defer;
  model_.DeferFaults(defer);
  if (ends && !model_.Faults().empty()) ShowReport(model_.Faults().front());
}

void TControl_Panel::ShowReport(const PanelModel::Fault& fault) {
  ReleaseSpinArrows();
  report_error_(QString::fromStdString(fault.text), QString::fromStdString(fault.advice));
}

// The error box takes the mouse and the keys while an arrow may still be
// held: its release would never reach the spin edit, whose auto-repeat would
// step on into the same fault behind the box, a box each step.
void TControl_Panel::ReleaseSpinArrows() {
  for (TSpinEdit* spin : findChildren<TSpinEdit*>()) spin->ReleaseArrow();
}

void TControl_Panel::SetY2() {
  Taken().Leave(kFieldX1);
  ShowModel();
}

void TControl_Panel::PutInput(const PanelInput& input) {
  Taken().PutInput(input);
  PutEdges(false);
  ShowModel();
}

void TControl_Panel::RedrawStarted() {
  Taken().RedrawStarted();
  ShowModel();
}

void TControl_Panel::Construction() {
  Taken().Start();
  ShowModel();
}

void TControl_Panel::ChangeView() {
  Taken().ChangeView();
  ShowModel();
}

void TControl_Panel::TurnTo(int alfa, int beta) {
  // Leaving the spin edit would pull an angle beyond its range back into
  // it: the focus goes first, its pull held back.
  const SpinLimits limits = FieldLimits(kFieldAlfa);
  if (alfa != Taken().Alfa() && SpinEditAlfa->hasFocus() && (alfa < limits.min || alfa > limits.max)) {
    const QSignalBlocker hold(SpinEditAlfa);
    Start_Button->setFocus();
  }
  Taken().TurnTo(alfa, beta);
  ShowModel();
}

bool TControl_Panel::ShowWindow(double x1, double x2, double y1, bool outward) {
  const auto shows_whole = [this](int field, const std::string& text) {
    return ShowsWhole(*static_cast<QLineEdit*>(FieldControl(field)), QString::fromStdString(text));
  };
  if (!Taken().ShowWindow(x1, x2, y1, outward, shows_whole)) return false;
  PutEdges(true);
  ShowModel();
  return true;
}

void TControl_Panel::ResetView() {
  Taken().ResetView();
  PutEdges(false);
  ShowModel();
}

void TControl_Panel::Exit() {
  draw3d_->hide();
  exit_action_();
}

bool TControl_Panel::SetData(SurfaceData data) { return Taken().SetData(std::move(data)); }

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

// The top edge is brought up to date as the focus leaves, and the event then goes on to the base
// class, so the edit still handles its own loss of focus.
bool TControl_Panel::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut &&
      LeavesWithinWindow(static_cast<QFocusEvent*>(event)))
    SetY2();
  return QWidget::eventFilter(watched, event);
}

// Closing the panel takes the same way out as the Exit button. Without it the view window would
// stay open and keep the program running.
void TControl_Panel::closeEvent(QCloseEvent* event) {
  event->accept();
  Exit();
}
