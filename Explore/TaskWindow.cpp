#include "TaskWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TaskWindow::TaskWindow(std::function<std::vector<CheckVerdict>()> check, std::function<void()> reset,
                       QWidget* parent)
    : QWidget(parent, Qt::Window), check_(std::move(check)) {
  setWindowTitle("Task");
  // The scene's own words, never read as markup.
  Text = new QLabel(this);
  Text->setTextFormat(Qt::PlainText);
  Text->setWordWrap(true);
  Text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Check = new QPushButton("Check", this);
  Reset = new QPushButton("Reset", this);
  Reset->setToolTip("The task's own data back");
  Verdicts = new QLabel(this);
  Verdicts->setTextFormat(Qt::PlainText);
  Verdicts->setWordWrap(true);
  Verdicts->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Verdicts->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Check);
  buttons->addWidget(Reset);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Text);
  layout->addLayout(buttons);
  layout->addWidget(Verdicts, 1);
  resize(420, 260);
  connect(Check, &QPushButton::clicked, this, [this] { ShowVerdicts(); });
  connect(Reset, &QPushButton::clicked, this, [this, reset = std::move(reset)] {
    reset();
    Verdicts->clear();
  });
}

void TaskWindow::SetTask(const Task& task) {
  Text->setText(QString::fromStdString(task.text));
  Verdicts->clear();
}

void TaskWindow::ShowVerdicts() {
  const std::vector<CheckVerdict> verdicts = check_();
  std::string text = VerdictsSummary(verdicts);
  for (const CheckVerdict& verdict : verdicts) text.append("\n").append(VerdictLine(verdict));
  Verdicts->setText(QString::fromStdString(text));
}
