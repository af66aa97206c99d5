#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <initializer_list>
#include <set>

#include "FirstPaintReport.h"

// For the start-up benchmark: reports when every watched window has painted
// for the first time, and ends the program.
class ExitAfterFirstPaint : public QObject {
 public:
  explicit ExitAfterFirstPaint(std::initializer_list<QWidget*> windows) {
    for (QWidget* window : windows) {
      window->installEventFilter(this);
      ++waiting_;
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() && painted_.insert(watched).second &&
        --waiting_ == 0)
      QTimer::singleShot(0, [] {  // runs once the paint has been flushed
        ReportFirstPaint();
        QCoreApplication::exit(0);
      });
    return false;
  }

 private:
  std::set<QObject*> painted_;
  int waiting_ = 0;
};
