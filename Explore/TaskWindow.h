#pragma once

#include <QWidget>

#include <functional>
#include <vector>

#include "Scenes/Task.h"
#include "Scenes/TaskCheck.h"

class QLabel;
class QPushButton;

// An exercise a scene brought: its text for the student, "Check", which
// gives each check's verdict in words with what to change, and "Reset",
// which puts the task's own data back.
class TaskWindow : public QWidget {
 public:
  // check: the verdicts on the data shown now; reset: the task's data back.
  TaskWindow(std::function<std::vector<CheckVerdict>()> check, std::function<void()> reset,
             QWidget* parent = nullptr);

  // The task shown; its verdicts cleared until Check is pressed.
  void SetTask(const Task& task);

  QLabel* Text;
  QPushButton* Check;
  QPushButton* Reset;
  QLabel* Verdicts;  // one line a check, after Check

 private:
  void ShowVerdicts();

  std::function<std::vector<CheckVerdict>()> check_;
};
