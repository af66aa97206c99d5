#include "SpinEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyleOptionSpinBox>

#include "FocusLeave.h"
#include "Picture/SpinRule.h"

TSpinEdit::TSpinEdit(int min_value, int max_value, int increment, int value, QWidget* parent)
    : QAbstractSpinBox(parent), limits_{min_value, max_value, increment} {
  lineEdit()->setText(QString::fromStdString(SpinText(value, limits_)));
  connect(lineEdit(), &QLineEdit::textChanged, this, &TSpinEdit::Changed);
}

int TSpinEdit::Value() const { return SpinValue(lineEdit()->text().toStdString(), limits_.min); }

void TSpinEdit::SetValue(int value) { Become(SpinText(value, limits_)); }

void TSpinEdit::Become(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

void TSpinEdit::SetText(const QString& text) { lineEdit()->setText(text); }

void TSpinEdit::stepBy(int steps) { Become(SteppedSpinText(lineEdit()->text().toStdString(), limits_, steps)); }

bool TSpinEdit::ArrowHeld() const {
  QStyleOptionSpinBox option;
  initStyleOption(&option);  // an arrow is drawn pressed exactly while it is held
  return option.state & QStyle::State_Sunken;
}

void TSpinEdit::ReleaseArrow() {
  // A press steps once and only then starts the arrow's auto-repeat: ended
  // during that step, the press would start it afresh.
  if (handling_press_) {
    release_after_press_ = true;
    return;
  }
  EndPress();
}

void TSpinEdit::EndPress() {
  // The arrow may be held by mouse or key, so the key release follows only if the mouse release
  // did not end it.
  if (!ArrowHeld()) return;
  QMouseEvent mouse_release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
  QAbstractSpinBox::mouseReleaseEvent(&mouse_release);
  if (!ArrowHeld()) return;
  QKeyEvent key_release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
  QAbstractSpinBox::keyReleaseEvent(&key_release);
}

template <class Press>
void TSpinEdit::HandlePress(Press&& press) {
  handling_press_ = true;
  release_after_press_ = false;
  press();
  handling_press_ = false;
  if (release_after_press_) EndPress();
}

void TSpinEdit::mousePressEvent(QMouseEvent* event) {
  HandlePress([this, event] { QAbstractSpinBox::mousePressEvent(event); });
}

void TSpinEdit::keyPressEvent(QKeyEvent* event) {
  HandlePress([this, event] { QAbstractSpinBox::keyPressEvent(event); });
}

QValidator::State TSpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  // Both directions stay enabled at the range's ends, where stepBy clamps.
  return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusOutEvent(event);
  if (LeavesWithinWindow(event)) Become(LeftSpinText(lineEdit()->text().toStdString(), limits_));
}
