#include "Explorer.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QToolTip>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/PlainText.h"
#include "DataEditor.h"
#include "DataHistory.h"
#include "EditorPicks.h"
#include "Graph3d/QtPenCanvas.h"
#include "Picture/ExportTexts.h"
#include "Picture/InspectorTexts.h"
#include "Picture/Inspect.h"
#include "Probe/ConstructionSection.h"
#include "Probe/ProbeWindow.h"
#include "Probe/SeamWindow.h"
#include "Probe/ViewAdditions.h"
#include "TaskWindow.h"
#include "surfaces/Overlays.h"
#include "SceneOfPanel.h"
#include "NetEditsMenu.h"
#include "ShadingMenu.h"
#include "ViewInput.h"
#include "WindowPlaces.h"
#include "HoverKeys.h"
#include "WeightSteps.h"
#include "Export/PictureExport.h"
#include "Export/Snapshot.h"
#include "Export/WholeFile.h"
#include "Scenes/EscapedText.h"

#include <algorithm>

namespace {

const char* const kNoSurfaceHere = "No mesh point here: click on the surface to probe it.";
const char* const kSceneFilter = "Scenes (*.json);;All files (*)";
const char* const kPictureFilter = "PNG picture (*.png);;SVG drawing (*.svg);;OBJ lines (*.obj)";

// Whole or not at all: an existing file stays as it was if anything fails.
// The failure, naming the file, or nothing.
QString WriteWhole(const QString& path, const QByteArray& bytes) {
  const std::optional<QString> failure = WriteWholeFile(NameOnDisk(path), bytes);
  return failure ? ShownText(path) + ": cannot be written: " + *failure : QString();
}

}  // namespace

Explorer::Explorer(TControl_Panel& panel, const ProgramRecord& program)
    : QObject(&panel),
      panel_(panel),
      program_(program),
      additions_(std::make_unique<PanelAdditions>(panel)),
      history_(new DataHistory(panel)),
      input_(new ViewInput(panel, *additions_, *history_)) {
  dialogs_.open_file = [this](const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(&panel_.Draw3D(), title, QString(), filter);
  };
  dialogs_.save_file = [this](const QString& title, const QString& filter) {
    QFileDialog dialog(&panel_.Draw3D(), title, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its ending gets the chosen filter's.
    const auto take_suffix = [&dialog](const QString& name_filter) {
      const QRegularExpressionMatch match = QRegularExpression(R"(\*\.(\w+))").match(name_filter);
      dialog.setDefaultSuffix(match.hasMatch() ? match.captured(1) : QString());
    };
    take_suffix(dialog.selectedNameFilter());
    connect(&dialog, &QFileDialog::filterSelected, &dialog, take_suffix);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
  };
  dialogs_.warn = [this](const QString& title, const QString& text) {
    PlainWarningBox(&panel_.Draw3D(), title, text)->exec();
  };

  edit_data_action = AddAction("Edit data…", QKeySequence("Ctrl+E"), [this] {
    Editor().show();
    Editor().raise();
  });
  weight_steps_ = new WeightSteps(panel_, *history_);
  AddHistoryActions();
  open_scene_action = AddAction("Open scene…", QKeySequence::Open, [this] {
    const QString path = dialogs_.open_file("Open scene", kSceneFilter);
    if (!path.isEmpty()) OpenScene(path);
  });
  save_scene_action = AddAction("Save scene…", QKeySequence::Save, [this] {
    const QString path = dialogs_.save_file("Save scene", kSceneFilter);
    if (!path.isEmpty()) SaveScene(path);
  });
  export_picture_action = AddAction("Export picture…", QKeySequence("Ctrl+Shift+E"), [this] {
    const QString path = dialogs_.save_file("Export picture", kPictureFilter);
    if (!path.isEmpty()) ExportPicture(path);
  });
  reset_view_action =
      AddAction("Reset view", QKeySequence(Qt::Key_Home), [this] { input_->MenuKey(ViewKey::kHome); });
  fit_action = AddAction("Fit", QKeySequence(Qt::Key_F), [this] { input_->MenuKey(ViewKey::kFit); });
  AddSeparator();
  AddConstructionActions();
  AddSeparator();
  AddWindowActions();
  input_->SetClickAction([this](QPoint pixel) { ProbeAt(pixel); });
  // A point taken by hand and the data editor's cell go together while it is open.
  input_->SetKeepMark([this] { return editor_ && editor_->isVisible(); });
  input_->SetPickAction([this](DataCell cell) {
    if (!editor_ || !editor_->isVisible()) return;
    editor_->Refresh();  // the dragged values
    picks_->Select(cell);
  });
  hover_keys_ = new HoverKeys(panel_.Draw3D(), panel_);
  panel_.Draw3D().installEventFilter(this);
}

void Explorer::AddHistoryActions() {
  undo_action = AddAction(DataHistory::kUndo, QKeySequence::Undo, [this] { history_->Undo(); });
  redo_action = AddAction(DataHistory::kRedo, {}, [this] { history_->Redo(); });
  redo_action->setShortcuts({QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")});
  for (QAction* action : {undo_action, redo_action}) action->setEnabled(false);
  history_->SetMovedAction([this] { ShowHistory(); });
  history_->SetRestoredAction([this] {
    if (editor_) editor_->Refresh();
  });
}

// "Undo drag", "Redo cell edit": what the step was; disabled with none.
void Explorer::ShowHistory() {
  const auto named = [](const char* verb, const std::string& what) {
    return what.empty() ? QString(verb) : QString(verb) + " " + QString::fromStdString(what);
  };
  undo_action->setEnabled(history_->CanUndo());
  redo_action->setEnabled(history_->CanRedo());
  undo_action->setText(named(DataHistory::kUndo, history_->UndoName()));
  redo_action->setText(named(DataHistory::kRedo, history_->RedoName()));
  weight_steps_->Settle();
}

void Explorer::AddConstructionActions() {
  probe_action = AddAction(kOpenProbeText, QKeySequence("Ctrl+P"), [this] { Probe().ShowAt(0, 0.5, 0.5); });
  if (program_.module.breakable_join)
    seam_action = AddAction(kOpenSeamText, QKeySequence("Ctrl+J"), [this] {
      Seam().show();
      Seam().raise();
    });
  AddSeparator();
  for (const ConstructionOverlay* overlay : OverlaysOf(program_.module)) {
    const std::string name = overlay->name;
    // The probe window's own mark, and its construction's steps.
    if (name == kProbeOverlay || name == kConstructionOverlay) continue;
    QAction* action = AddAction(QString::fromStdString("Overlay: " + name), {}, {});
    action->setCheckable(true);
    action->setData(QString::fromStdString(name));
    connect(action, &QAction::toggled, this, [this, name](bool on) { additions_->SetOverlay(name, on); });
    overlay_actions.push_back(action);
  }
  safe_palette_action = AddAction("Colour-blind-safe palette", {}, {});
  safe_palette_action->setCheckable(true);
  connect(safe_palette_action, &QAction::toggled, this,
          [this](bool on) { additions_->SetPalette(on ? Palette::kSafe : Palette::kDefault); });
  shading_menu = new ShadingMenu(panel_.Draw3D(), *additions_, program_.module.breakable_join);
  panel_.Draw3D().addAction(shading_menu->menu_action);
  net_edits_menu = new NetEditsMenu(panel_.Draw3D(), panel_, *history_, {[this](std::string_view split) {
    if (!additions_->ProbeShown()) probe_action->trigger();  // cut where the probe is seen to stand
    for (QAction* action : overlay_actions)
      if (action->data().toString().toStdString() == split) action->setChecked(true);
  }, [this] { if (editor_) editor_->Refresh(); }});
  if (net_edits_menu->menu_action) panel_.Draw3D().addAction(net_edits_menu->menu_action);
  task_action = AddAction("Task…", {}, [this] {
    Exercise().show();
    Exercise().raise();
  });
  task_action->setVisible(false);
}

// The panel's own menu (the right button on its ground) shows a closed view
// again; both windows' menus tidy them side by side.
void Explorer::AddWindowActions() {
  tidy_view_action = AddAction("Tidy windows", {}, [this] { TidyWindows(panel_); });
  show_view_action = new QAction("Show view window", &panel_);
  connect(show_view_action, &QAction::triggered, this, [this] { ShowViewWindow(panel_); });
  tidy_panel_action = new QAction("Tidy windows", &panel_);
  connect(tidy_panel_action, &QAction::triggered, this, [this] { TidyWindows(panel_); });
  panel_.addActions({show_view_action, tidy_panel_action});
  panel_.setContextMenuPolicy(Qt::ActionsContextMenu);
}

ProbeWindow& Explorer::Probe() {
  if (!probe_) {
    probe_ = std::make_unique<ProbeWindow>(panel_, *additions_);
    hover_keys_->AlsoFrom(*probe_);
  }
  return *probe_;
}

SeamWindow& Explorer::Seam() {
  if (!seam_) {
    seam_ = std::make_unique<SeamWindow>(panel_, *additions_);
    hover_keys_->AlsoFrom(*seam_);
  }
  return *seam_;
}

bool Explorer::ProbeAt(QPoint pixel) {
  constexpr int kPickRadius = 8;  // pixels
  if (!panel_.Started()) return false;
  const Outcome<std::optional<ProbeSpot>> pick = PickAt(
      program_, panel_.State(), panel_.Shown().view, {pixel.x(), pixel.y()}, kPickRadius);
  // A pick that gave no value and one that found no point both become an empty spot; the fault, if
  // there is one, is added to the note in brackets.
  const std::optional<ProbeSpot> spot = pick.value.value_or(std::nullopt);
  if (!spot) {
    QString text = kNoSurfaceHere;
    if (pick.fault) text += QString(" (%1)").arg(QString::fromStdString(*pick.fault));
    QToolTip::showText(panel_.Draw3D().mapToGlobal(pixel), text, &panel_.Draw3D());
    return false;
  }
  Probe().ShowAt(spot->patch, spot->u, spot->v);
  return true;
}

// The panel is being taken down around its explorer: an editor still open
// closes without redrawing it.
Explorer::~Explorer() {
  history_->SetMovedAction({});  // the actions and spin edits may be gone already
  delete picks_;
}

QAction* Explorer::AddAction(const QString& text, const QKeySequence& shortcut,
                             std::function<void()> triggered) {
  // Being an action of the view gives the entry its shortcut there and its place in the menu, in
  // the order of the calls. An empty function leaves triggered unconnected.
  auto* action = new QAction(text, &panel_.Draw3D());
  action->setShortcut(shortcut);
  if (triggered) connect(action, &QAction::triggered, this, std::move(triggered));
  panel_.Draw3D().addAction(action);
  return action;
}

void Explorer::AddSeparator() {
  auto* separator = new QAction(&panel_.Draw3D());
  separator->setSeparator(true);
  panel_.Draw3D().addAction(separator);
}

bool Explorer::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return false;
  // Built anew for each request, so actions added later appear too. The view owns the actions;
  // they outlive this menu.
  QMenu menu(&panel_.Draw3D());
  menu.addActions(panel_.Draw3D().actions());
  menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
  return true;
}

void Explorer::Warn(const QString& title, const QString& text) { dialogs_.warn(title, text); }

DataEditor& Explorer::Editor() {
  if (!editor_) {
    editor_ = std::make_unique<DataEditor>(panel_, program_);
    editor_->SetRecorder([this](const QString& what, const std::function<void()>& change) {
      history_->Record(what.toStdString(), change);
    });
    editor_->addActions({undo_action, redo_action});  // their shortcuts work there too
    picks_ = new EditorPicks(*editor_, panel_.Data(), *additions_);
    hover_keys_->AlsoFrom(*editor_);
  }
  return *editor_;
}

bool Explorer::OpenScene(const QString& path) {
  QString error;
  const std::optional<Scene> scene = ReadSceneFile(path, program_, &error);
  if (!scene) {
    Warn("Open scene", error);
    return false;
  }
  history_->Record(kOpenSceneStep, [&] { PutScene(*scene); });
  TakeSceneAdditions(*scene);
  return true;
}

void Explorer::PutScene(const Scene& scene) {
  PutSceneIntoPanel(scene, panel_);
  if (editor_) editor_->Refresh();
  if (panel_.Started()) panel_.Construction();
}

void Explorer::TakeSceneAdditions(const Scene& scene) {
  // A scene that shows nothing over the picture leaves the view as it is,
  // as scenes always have.
  if (!scene.shows.Empty()) PutShows(scene.shows);
  task_scene_ = scene.task ? std::optional(scene) : std::nullopt;
  task_action->setVisible(scene.task.has_value());
  if (!scene.task) {
    if (task_) task_->hide();
    return;
  }
  const bool first = !task_;
  Exercise().SetTask(*scene.task);
  if (first) PlaceBesideWindows(*task_);
  Exercise().show();
  Exercise().raise();
}

// Right of the view and the panel, top with the view's, where the screen
// has room: the task beside the picture it is about, covering neither.
void Explorer::PlaceBesideWindows(QWidget& window) const {
  const QWidget& view = *panel_.Draw3D().window();
  const QPoint at(std::max(view.frameGeometry().right(), panel_.frameGeometry().right()) + 1 + kTidyGap,
                  view.frameGeometry().top());
  const QScreen* screen = view.screen();
  if (screen && screen->availableGeometry().contains(QRect(at, window.frameGeometry().size())))
    window.move(at);
}

void Explorer::PutShows(const SceneShows& shows) {
  for (QAction* action : overlay_actions) {
    const std::string name = action->data().toString().toStdString();
    action->setChecked(std::find(shows.overlays.begin(), shows.overlays.end(), name) != shows.overlays.end());
  }
  safe_palette_action->setChecked(shows.palette == Palette::kSafe);
  if (seam_) seam_->BreakJoin->setChecked(shows.join_broken);
  else additions_->SetJoinBroken(shows.join_broken);
  if (shows.probe) {
    Probe().ShowAt(shows.probe->patch, shows.probe->u, shows.probe->v);
    Probe().Construct->Put(shows.construction);
  } else if (probe_) {
    probe_->hide();
  }
  additions_->SetShading(shows.shading);
  shading_menu->ShowState();
}

Scene Explorer::CurrentScene() const {
  Scene scene = SceneOfPanel(panel_);
  scene.shows = additions_->Shows();
  if (task_scene_) scene.task = task_scene_->task;
  return scene;
}

bool Explorer::SaveScene(const QString& path) {
  const std::optional<QString> failure = WriteSceneFile(NameOnDisk(path), CurrentScene());
  const QString error = failure ? ShownText(path) + ": cannot be written: " + *failure : QString();
  if (!error.isEmpty()) Warn("Save scene", error);
  return error.isEmpty();
}

TaskWindow& Explorer::Exercise() {
  if (!task_)
    task_ = std::make_unique<TaskWindow>([this] { return CheckTask(program_, CurrentScene()); },
                                         [this] {
                                           if (!task_scene_) return;
                                           const Scene start = *task_scene_;
                                           history_->Record(kResetTaskStep, [&] { PutScene(start); });
                                           if (!start.shows.Empty()) PutShows(start.shows);
                                         });
  return *task_;
}

bool Explorer::ExportPicture(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix != "png" && suffix != "svg" && suffix != "obj") {
    Warn("Export picture", ShownText(path) + ": name a .png, .svg or .obj file");
    return false;
  }
  if (!panel_.Started()) {
    Warn("Export picture", kNoPictureToExportText);
    return false;
  }
  // The editor's selection mark points at a cell for the student at the
  // screen; it is no part of the picture.
  ViewState view = panel_.View();
  view.construction.picked.reset();
  QtPenCanvas pen;
  const Snapshot snapshot = SnapshotOf(DrawPicture(program_, panel_.State(), view, &pen));
  const QByteArray bytes = suffix == "png"   ? PngOf(snapshot.image)
                           : suffix == "svg" ? QByteArray::fromStdString(SvgOf(snapshot))
                                             : QByteArray::fromStdString(ObjOf(snapshot));
  const QString error = WriteWhole(path, bytes);
  if (!error.isEmpty()) Warn("Export picture", error);
  return error.isEmpty();
}
