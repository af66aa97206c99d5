#include "ConstructionSection.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "ControlPanel/ControlPanel.h"
#include "ViewAdditions.h"

namespace {

QString Text(const std::string& text) { return QString::fromStdString(text); }

QString Labelled(const StepsControl& control) { return QString("%1 (%2)").arg(control.text, control.key); }

// The button, and its key in the window that holds the section.
QPushButton* Button(const StepsControl& control, QWidget* parent, QWidget* window) {
  auto* button = new QPushButton(Labelled(control), parent);
  auto* shortcut = new QShortcut(QKeySequence(control.key), window);
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, button, [button] {
    if (button->isVisible() && button->isEnabled()) button->click();
  });
  return button;
}

}  // namespace

ConstructionSection::ConstructionSection(TControl_Panel& panel, ViewAdditions& additions,
                                         std::function<ProbeSpot()> spot,
                                         std::function<void(const ProbeSpot&)> move_probe, QWidget* parent)
    : QWidget(parent), panel_(panel), additions_(additions), spot_(std::move(spot)),
      move_probe_(std::move(move_probe)) {
  Show = new QCheckBox(kStepsTitle, this);
  details_ = new QWidget(this);
  Order = new QComboBox(details_);
  for (const char* order : kStepsOrders) Order->addItem(order);
  Order->setAccessibleName("order");
  Back = Button(kStepsBack, details_, parent);
  Step = Button(kStepsForward, details_, parent);
  Play = Button(kStepsPlay, details_, parent);
  SweepU = Button(kStepsSweepU, details_, parent);
  SweepV = Button(kStepsSweepV, details_, parent);
  Level = new QLabel(details_);
  Scheme = new QLabel(details_);
  Note = new QLabel(details_);
  Note->setWordWrap(true);
  Points = new QTableWidget(0, 0, details_);
  Points->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Points->setWordWrap(false);
  Points->horizontalHeader()->setStretchLastSection(true);
  Points->setMinimumHeight(160);
  Result = new QLabel(details_);
  Result->setTextFormat(Qt::PlainText);
  Result->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Timer = new QTimer(this);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Order);
  for (QPushButton* button : {Back, Step, Play, SweepU, SweepV}) buttons->addWidget(button);
  auto* inner = new QVBoxLayout(details_);
  inner->setContentsMargins(0, 0, 0, 0);
  inner->addLayout(buttons);
  inner->addWidget(Level);
  inner->addWidget(Scheme);
  inner->addWidget(Note);
  inner->addWidget(Points, 1);
  inner->addWidget(Result);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Show);
  layout->addWidget(details_, 1);
  details_->setVisible(false);

  connect(Show, &QCheckBox::toggled, this, [this](bool on) {
    Change([on](ConstructionSteps& s, std::size_t) { s.SetOn(on); });
  });
  connect(Order, &QComboBox::currentIndexChanged, this, [this](int index) {
    Change([index](ConstructionSteps& s, std::size_t) {
      s.SetOrder(index == 1 ? ConstructOrder::kVFirst : ConstructOrder::kUFirst);
    });
  });
  connect(Back, &QPushButton::clicked, this, [this] { Change([](ConstructionSteps& s, std::size_t n) { s.Back(n); }); });
  connect(Step, &QPushButton::clicked, this,
          [this] { Change([](ConstructionSteps& s, std::size_t n) { s.Forward(n); }); });
  connect(Play, &QPushButton::clicked, this, [this] { Change([](ConstructionSteps& s, std::size_t) { s.Play(); }); });
  for (QPushButton* sweep : {SweepU, SweepV})
    connect(sweep, &QPushButton::clicked, this, [this, along_u = sweep == SweepU] {
      ConstructionSteps steps = additions_.Steps();
      const ProbeSpot first = steps.Sweep(along_u, spot_());
      additions_.SetSteps(steps);
      move_probe_(first);  // and Update
      Timer->start(steps.FrameMs());
    });
  connect(Timer, &QTimer::timeout, this, [this] { NextFrame(); });
  Update();
}

std::size_t ConstructionSection::StepCount() const {
  const ProbeSpot spot = spot_();
  const Outcome<PointConstruction> construction = ConstructionAt(
      panel_.Program(), panel_.State(), {spot.patch, spot.u, spot.v, additions_.Steps().Order()});
  return ::StepCount(construction);
}

void ConstructionSection::Change(const std::function<void(ConstructionSteps&, std::size_t)>& change) {
  ConstructionSteps steps = additions_.Steps();
  change(steps, StepCount());
  additions_.SetSteps(steps);
  if (steps.Running()) Timer->start(steps.FrameMs());
  else Timer->stop();
  Update();
}

void ConstructionSection::NextFrame() {
  ConstructionSteps steps = additions_.Steps();
  const StepsFrame frame = steps.Tick(StepCount());
  additions_.SetSteps(steps);
  if (!frame.more) Timer->stop();
  if (frame.spot) move_probe_(*frame.spot);
  else Update();
}

void ConstructionSection::Stop() {
  Change([](ConstructionSteps& s, std::size_t) { s.Stop(); });
}

void ConstructionSection::Put(const std::optional<SceneConstruction>& construction) {
  ConstructionSteps steps;
  steps.SetOn(construction.has_value());
  if (construction) {
    steps.SetOrder(construction->order);
    steps.Choose(construction->level);
  }
  Timer->stop();
  additions_.SetSteps(steps);
  Update();
}

void ConstructionSection::Update() {
  const ConstructionSteps& steps = additions_.Steps();
  {
    const QSignalBlocker block_show(Show), block_order(Order);
    Show->setChecked(steps.On());
    Order->setCurrentIndex(steps.Order() == ConstructOrder::kVFirst ? 1 : 0);
  }
  if (details_->isVisible() != steps.On() && window()->isVisible()) {
    details_->setVisible(steps.On());
    // Room for the list below what the window showed.
    QWidget& window = *this->window();
    window.resize(window.width(), std::max(window.height(), window.sizeHint().height()));
  }
  details_->setVisible(steps.On());
  if (!steps.On()) return;
  const ProbeSpot spot = spot_();
  const Outcome<PointConstruction> construction =
      ConstructionAt(panel_.Program(), panel_.State(), {spot.patch, spot.u, spot.v, steps.Order()});
  const std::size_t count = construction.value ? construction.value->steps.size() : 1;
  const StepsText text = StepsTextOf(construction, steps.Level(count), steps.Order());
  const QString level = Text(text.level);
  if (Level->text() != level) {
    Level->setText(level);
    QAccessibleEvent changed(Level, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
  }
  Scheme->setText(Text(text.scheme));
  Note->setText(Text(text.note));
  Note->setVisible(!text.note.empty());
  Back->setEnabled(!text.at_first);
  Step->setEnabled(!text.at_last);
  Play->setText(Labelled(steps.Playing() ? kStepsStop : kStepsPlay));
  QStringList columns;
  for (const std::string& column : text.columns) columns << Text(column);
  Points->setColumnCount(int(columns.size()));
  Points->setHorizontalHeaderLabels(columns);
  Points->setRowCount(int(text.rows.size()));
  for (int row = 0; row < int(text.rows.size()); ++row)
    for (int column = 0; column < int(text.rows[std::size_t(row)].size()); ++column) {
      const ShownText& cell = text.rows[std::size_t(row)][std::size_t(column)];
      auto* item = new QTableWidgetItem(Text(cell.text));
      item->setToolTip(Text(cell.exact));
      Points->setItem(row, column, item);
    }
  if (!text.rows.empty()) Points->scrollToBottom();  // the newest level
  QStringList result;
  for (const std::string& line : text.result) result << Text(line);
  Result->setText(result.join("\n"));
}
