#pragma once

#include <QAbstractSpinBox>

// A whole-number spin edit that accepts any typed text. Its value is the
// number the text shows, passed on unchanged while the user types (even out
// of range); a text that is no whole number reads as the minimum. Arrows add
// or take the increment and stop at the range's ends; leaving the edit pulls
// its text back into the range. Every change of the text emits Changed.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  TSpinEdit(int min_value, int max_value, int increment, int value, QWidget* parent = nullptr);

  int Value() const;
  // Sets the value, clamped to the range (emits Changed if the text changes).
  void SetValue(int value);
  // Replaces the text as if the user had typed it (emits Changed).
  void SetText(const QString& text);
  int MinValue() const { return min_value_; }
  int MaxValue() const { return max_value_; }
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
  int Clamped(long long value) const;
  template <class Press>
  void HandlePress(Press&& press);
  void EndPress();

  bool handling_press_ = false;
  bool release_after_press_ = false;

  int min_value_;
  int max_value_;
  int increment_;
};
