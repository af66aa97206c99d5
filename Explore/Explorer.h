#pragma once

#include <QObject>
#include <QKeySequence>
#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ProgramTable/ProgramTable.h"
#include "Probe/ViewAdditions.h"
#include "Scenes/SceneFormat.h"

class QAction;
class QWidget;
class DataEditor;
class DataHistory;
class EditorPicks;
class HoverKeys;
class NetEditsMenu;
class ProbeWindow;
class SeamWindow;
class ShadingMenu;
class TaskWindow;
class TControl_Panel;
class ViewInput;
class WeightSteps;

// The questions the explorer asks the user; tests answer them.
struct ExplorerDialogs {
  // A file to open or to save to (filter as QFileDialog takes it); empty: none.
  std::function<QString(const QString& title, const QString& filter)> open_file, save_file;
  // A warning box: what went wrong, with the file and the field.
  std::function<void(const QString& title, const QString& text)> warn;
};

// Everything a student adds to a program's two windows: turning and zooming
// by hand on the view, control points dragged, its context menu and
// shortcuts (edit data, undo and redo, open and save a scene, export the
// picture, reset the view), the data editor, and
// the construction: the probe (a click on the surface), the seam inspector,
// the overlays and the colour-blind-safe palette.
class Explorer : public QObject {
 public:
  Explorer(TControl_Panel& panel, const ProgramRecord& program);
  ~Explorer() override;

  void SetDialogs(ExplorerDialogs dialogs) { dialogs_ = std::move(dialogs); }
  ViewInput& Input() { return *input_; }
  ViewAdditions& Additions() { return *additions_; }
  DataHistory& History() { return *history_; }

  // The menu's actions, by what they do.
  QAction* edit_data_action;
  QAction* undo_action;
  QAction* redo_action;
  QAction* open_scene_action;
  QAction* save_scene_action;
  QAction* export_picture_action;
  QAction* reset_view_action;
  QAction* fit_action;  // the whole picture in the window
  QAction* probe_action;
  QAction* seam_action = nullptr;  // the programs of two joined patches
  QAction* safe_palette_action;
  ShadingMenu* shading_menu;  // the surface shaded under the lines
  NetEditsMenu* net_edits_menu;  // split here, degree raised
  QAction* tidy_view_action;   // the view's menu: the panel beside the view
  QAction* show_view_action;   // the panel's menu: the view shown again
  QAction* tidy_panel_action;  // the panel's menu: as tidy_view_action
  std::vector<QAction*> overlay_actions;  // checkable, named as the overlays
  QAction* task_action;  // shown once a scene has brought a task

  // One more entry of the view's menu (and its shortcut, if any).
  QAction* AddAction(const QString& text, const QKeySequence& shortcut,
                     std::function<void()> triggered);
  // Reads a scene file into the panel, then draws it if Start has run (a
  // refused file changes nothing and is reported). True when it was read.
  bool OpenScene(const QString& path);
  bool SaveScene(const QString& path);
  // What a scene read (by Open scene or at start) shows over the picture,
  // and its task, which opens the Task window.
  void TakeSceneAdditions(const Scene& scene);
  // The scene the windows show now: the panel's, what the view shows, the task.
  Scene CurrentScene() const;
  // Writes the picture the view shows, overlays and colours as shown, in the
  // path's format (.png, .svg, .obj); the data editor's selection mark is
  // the screen's alone and stays out.
  bool ExportPicture(const QString& path);
  DataEditor& Editor();
  ProbeWindow& Probe();
  SeamWindow& Seam();
  TaskWindow& Exercise();
  // The probe at the mesh point nearest the pixel, if one is near; false
  // (and a note) where none is.
  bool ProbeAt(QPoint pixel);
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AddConstructionActions();
  void AddHistoryActions();
  void ShowHistory();  // Undo's and Redo's texts and states after the history moved
  void AddWindowActions();
  void AddSeparator();  // between the menu's groups
  void Warn(const QString& title, const QString& text);
  // The scene's data, view and weights into the panel, redrawn if started.
  void PutScene(const Scene& scene);
  void PlaceBesideWindows(QWidget& window) const;
  // The overlays, palette, join and probe as the shows say, menus with them.
  void PutShows(const SceneShows& shows);

  TControl_Panel& panel_;
  const ProgramRecord& program_;
  ExplorerDialogs dialogs_;
  std::unique_ptr<PanelAdditions> additions_;
  DataHistory* history_;
  ViewInput* input_;
  std::unique_ptr<DataEditor> editor_;
  EditorPicks* picks_ = nullptr;  // the editor's, made with it
  HoverKeys* hover_keys_;
  WeightSteps* weight_steps_;
  std::unique_ptr<ProbeWindow> probe_;
  std::unique_ptr<SeamWindow> seam_;
  std::unique_ptr<TaskWindow> task_;
  std::optional<Scene> task_scene_;  // the scene the task came with: Reset's data
};
