#pragma once

#include <QAbstractSpinBox>

#include <string>

#include "Picture/PanelFields.h"

// A whole-number spin edit that accepts any typed text, its arrows and its
// leaving as the spin rule (Picture/SpinRule.h) has them. Every change of
// the text emits Changed.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  TSpinEdit(int min_value, int max_value, int increment, int value, QWidget* parent = nullptr);

  int Value() const;
  // Sets the value, clamped to the range (emits Changed if the text changes).
  void SetValue(int value);
  // Replaces the text as if the user had typed it (emits Changed).
  void SetText(const QString& text);
  int MinValue() const { return limits_.min; }
  int MaxValue() const { return limits_.max; }
  // Whether an arrow (by the mouse or an arrow key) is held down.
  bool ArrowHeld() const;
  // Ends a held arrow as its release would, auto-repeat and all, for a
  // release that goes to another window: at once, or, called while the
  // press itself is being handled, as soon as that press has been handled.
  void ReleaseArrow();

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;

 signals:
  void Changed();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Become(const std::string& text);  // the text, if it is another
  template <class Press>
  void HandlePress(Press&& press);
  void EndPress();

  bool handling_press_ = false;
  bool release_after_press_ = false;

  SpinLimits limits_;
};
