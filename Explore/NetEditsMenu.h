#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string_view>

class DataHistory;
class QAction;
class QMessageBox;
class QWidget;
class TControl_Panel;

// The view menu's Net edits submenu, by the core's rules (Picture/NetEdits.h):
// split at the probe's u or v (the halves' nets over the picture) for the
// Bezier programs, and for a net of any degree raising the degree in u or
// v, one step of the history, its result told in a box of its own beside
// the view (not modal: the picture stays at hand).
class NetEditsMenu : public QObject {
 public:
  struct Hooks {
    // Shows the named split overlay, the probe with it (at the middle of
    // the first patch if it is not shown).
    std::function<void(std::string_view overlay)> show_split;
    // After the data has changed (the data editor shows it anew).
    std::function<void()> data_changed;
  };
  NetEditsMenu(QWidget& view, TControl_Panel& panel, DataHistory& history, Hooks hooks);

  // "Net edits", holding the submenu; null where the program has none of them.
  QAction* menu_action = nullptr;
  QAction* split_u_action = nullptr;
  QAction* split_v_action = nullptr;
  QAction* raise_u_action = nullptr;  // nets of any degree
  QAction* raise_v_action = nullptr;
  // What the last raise said, and the box that says it (made at the first).
  const QString& LastText() const { return last_text_; }
  QMessageBox* told = nullptr;

 private:
  void Raise(bool along_u);
  void Tell(const QString& text);

  QWidget& view_;
  TControl_Panel& panel_;
  DataHistory& history_;
  Hooks hooks_;
  QString last_text_;
};
