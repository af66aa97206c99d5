#include "SpinEdit.h"

#include <QLineEdit>

#include <algorithm>

#include "FocusLeave.h"
#include "NumberText.h"

TSpinEdit::TSpinEdit(int min_value, int max_value, int increment, int value, QWidget* parent)
    : QAbstractSpinBox(parent),
      min_value_(min_value),
      max_value_(max_value),
      increment_(increment) {
  lineEdit()->setText(QString::number(Clamped(value)));
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
}

int TSpinEdit::Value() const {
  return TextToWholeNumber(lineEdit()->text().toStdString()).value_or(min_value_);
}

int TSpinEdit::Clamped(long long value) const {
  return static_cast<int>(std::clamp<long long>(value, min_value_, max_value_));
}

void TSpinEdit::SetValue(int value) {
  const QString text = QString::number(Clamped(value));
  if (lineEdit()->text() != text) lineEdit()->setText(text);
}

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

void TSpinEdit::stepBy(int steps) {
  SetValue(Clamped(Value() + static_cast<long long>(steps) * increment_));
}

QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  if (LeavesWithinWindow(event)) SetValue(Value());
}
