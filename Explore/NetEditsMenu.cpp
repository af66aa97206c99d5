#include "NetEditsMenu.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include "ControlPanel/ControlPanel.h"
#include "DataHistory.h"
#include "Picture/NetEdits.h"
#include "Picture/StartFirst.h"

NetEditsMenu::NetEditsMenu(QWidget& view, TControl_Panel& panel, DataHistory& history, Hooks hooks)
    : QObject(&view), view_(view), panel_(panel), history_(history), hooks_(std::move(hooks)) {
  const SurfaceModule& module = panel_.Module();
  if (!CanSplit(module)) return;
  auto* menu = new QMenu(QString::fromUtf8(kNetEditsTitle), &view);
  menu_action = menu->menuAction();
  const auto split = [this, menu](const char* text, bool along_u) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    connect(action, &QAction::triggered, this, [this, along_u] { hooks_.show_split(SplitOverlay(along_u)); });
    return action;
  };
  split_u_action = split(kSplitUText, true);
  split_v_action = split(kSplitVText, false);
  if (!CanRaiseDegree(module)) return;
  menu->addSeparator();
  const auto raise = [this, menu](const char* text, bool along_u) {
    QAction* action = menu->addAction(QString::fromUtf8(text));
    connect(action, &QAction::triggered, this, [this, along_u] { Raise(along_u); });
    return action;
  };
  raise_u_action = raise(kRaiseUText, true);
  raise_v_action = raise(kRaiseVText, false);
}

void NetEditsMenu::Raise(bool along_u) {
  if (!panel_.Started()) return Tell(QString::fromUtf8(kStartFirstText));
  DegreeRaised raised = RaiseDegree(panel_.Module(), panel_.State(), along_u);
  if (raised.data) {
    history_.Record(along_u ? kRaiseUWhat : kRaiseVWhat, [&] {
      panel_.SetData(std::move(*raised.data));
      panel_.Construction();
    });
    if (hooks_.data_changed) hooks_.data_changed();
  }
  Tell(QString::fromStdString(raised.text));
}

void NetEditsMenu::Tell(const QString& text) {
  last_text_ = text;
  if (!told) {
    told = new QMessageBox(QMessageBox::Information, QString::fromUtf8(kNetEditsTitle), QString(),
                           QMessageBox::Ok, &view_);
    told->setTextFormat(Qt::PlainText);
    told->setWindowModality(Qt::NonModal);
  }
  told->setText(text);
  told->show();
  told->raise();
}
