// Each program under a long run of random use, offscreen, from a fixed seed:
// drags, wheel bursts to the zoom's bounds, keys, the menu's actions (scenes
// and pictures to good files, a FIFO and missing folders), and data cells
// given extreme texts. The event loop keeps turning, the memory in use
// settles (the run's second half replayed twice adds nothing), and afterwards
// Home and Start draw the start picture again.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QTest>

#include <malloc.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "ControlPanel/SpinEdit.h"
#include "Explore/DataEditor.h"
#include "Explore/Explorer.h"
#include "Probe/ProbeWindow.h"
#include "Probe/SeamWindow.h"
#include "ProgramTable/PanelLimits.h"
#include "ProgramPrinter.h"
#include "RasterHelpers.h"

namespace {

constexpr int kEvents = 10000;
constexpr int kLoopChecks = 20;  // one after each twentieth of the run
// What the memory in use may still grow over the second replay of the run's
// second half, measured in the same settled state at both ends: room for
// what Qt's caches still take (up to 36 kB over 64 runs on a loaded
// machine), far below the megabyte a leak of 50 bytes a redraw adds.
constexpr long kSettledBytes = 96 << 10;

// The bytes the program has allocated and not freed. Not the resident size:
// that keeps the high-water mark of every large net the run passed through.
long BytesInUse() {
  const struct mallinfo2 heap = ::mallinfo2();
  return long(heap.uordblks + heap.hblkhd);
}

const char* const kCellTexts[] = {"1e308", "-1e308", "1e999", "-1e999", "1e-400", "nan", "inf", "",
                                  "abc", "0x10", " 42 ", "-0", "4.9e-324", "1.7976931348623157e308"};

// A program's panel with its explorer, its questions answered from the
// files prepared here.
class Soak {
 public:
  explicit Soak(const ProgramRecord& program) {
    panel_ = std::make_unique<TControl_Panel>(program);
    panel_->SetErrorReporter([this](const QString&) { ++errors_; });
    explorer_ = new Explorer(*panel_, program);
    const QString fifo = folder_.filePath("fifo.json");
    ::mkfifo(QFile::encodeName(fifo).constData(), 0644);
    files_ = {folder_.filePath("s.json"), folder_.filePath("p.png"), folder_.filePath("p.svg"), fifo,
              folder_.filePath("missing/s.json"), folder_.path()};
    explorer_->SetDialogs({[this](const QString&, const QString&) { return AFile(); },
                           [this](const QString&, const QString&) { return AFile(); },
                           [this](const QString&, const QString&) { ++warnings_; }});
    panel_->show();
    panel_->Start_Button->click();
  }

  TControl_Panel& Panel() { return *panel_; }
  Explorer& Explore() { return *explorer_; }

  void RandomEvent(std::mt19937& random) {
    switch (random() % 6) {
      case 0: Drag(random); break;
      case 1: WheelBurst(random); break;
      case 2: Key(random); break;
      case 3: Action(random); break;
      case 4: Cell(random); break;
      default: Key(random); break;
    }
  }

  // Back to the start's data, weights, overlays and palette, the probe's
  // and the seam inspector's windows closed, as a user would.
  void UndoTheData() {
    explorer_->Probe().close();
    if (explorer_->seam_action) explorer_->Seam().close();
    for (QAction* overlay : explorer_->overlay_actions) overlay->setChecked(false);
    explorer_->safe_palette_action->setChecked(false);
    for (auto& row : panel_->SpinEditM)
      for (TSpinEdit* spin : row)
        if (spin) spin->SetValue(100);
    explorer_->Editor().findChild<QPushButton*>()->click();  // Reset to the built-in data
  }

  // Every window the menus open made once, so that a window first opened
  // late in the run is not taken for growth.
  void UseEveryAction() {
    for (QAction* action : Actions()) action->trigger();
  }

  // The start's data and view, the probe's table of terms for them, and an
  // undo history full of the same small steps, whatever the run had put in
  // them: a state to compare the memory in use in.
  void Settle() {
    UndoTheData();
    explorer_->reset_view_action->trigger();  // Home
    panel_->Start_Button->click();
    explorer_->probe_action->trigger();
    explorer_->Probe().close();
    const QString first_table = QString::fromStdString(panel_->Data().front().name);
    QTableWidgetItem* cell = explorer_->Editor().Table(first_table)->item(0, 0);
    const QString built_in = cell->text();
    for (int step = 0; step < kHistorySteps; ++step) cell->setText(step % 2 ? built_in : built_in + "1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  int Warnings() const { return warnings_; }
  int Errors() const { return errors_; }

 private:
  QWidget* View() { return &panel_->Draw3D(); }
  QPoint APoint(std::mt19937& random) { return {int(random() % 600) - 50, int(random() % 600) - 50}; }
  QString AFile() { return files_[std::size_t(next_file_++) % files_.size()]; }

  void Drag(std::mt19937& random) {
    QTest::mousePress(View(), Qt::LeftButton, {}, APoint(random));
    for (int moves = 1 + int(random() % 3); moves > 0; --moves) QTest::mouseMove(View(), APoint(random));
    QTest::mouseRelease(View(), Qt::LeftButton, {}, APoint(random));
  }

  // Up to 20 notches one way: a window 87 times smaller or larger. The run's
  // bursts wander in and out to windows far beyond any a user draws, where
  // the view's numbers overflow and every redraw is a floating-point fault.
  void WheelBurst(std::mt19937& random) {
    const QPoint at = APoint(random);
    const int delta = random() % 2 ? 120 : -120;
    for (int notches = 1 + int(random() % 20); notches > 0; --notches) {
      QWheelEvent wheel(at, View()->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
      QApplication::sendEvent(View(), &wheel);
    }
  }

  void Key(std::mt19937& random) {
    const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,   Qt::Key_Down,   Qt::Key_Plus,
                            Qt::Key_Minus, Qt::Key_Equal, Qt::Key_Home, Qt::Key_Escape, Qt::Key_A};
    QTest::keyClick(View(), keys[random() % std::size(keys)]);
  }

  std::vector<QAction*> Actions() const {
    std::vector<QAction*> actions = {explorer_->edit_data_action,   explorer_->open_scene_action,
                                     explorer_->save_scene_action,  explorer_->export_picture_action,
                                     explorer_->reset_view_action,  explorer_->probe_action,
                                     explorer_->safe_palette_action};
    if (explorer_->seam_action) actions.push_back(explorer_->seam_action);
    actions.insert(actions.end(), explorer_->overlay_actions.begin(), explorer_->overlay_actions.end());
    return actions;
  }

  void Action(std::mt19937& random) {
    const std::vector<QAction*> actions = Actions();
    actions[random() % actions.size()]->trigger();
  }

  void Cell(std::mt19937& random) {
    DataEditor& editor = explorer_->Editor();
    std::vector<QTableWidget*> tables;
    for (const PointGrid& grid : panel_->Data()) tables.push_back(editor.Table(QString::fromStdString(grid.name)));
    if (QTableWidget* weights = editor.Table("weights")) tables.push_back(weights);
    if (editor.rows_edit && random() % 8 == 0) {
      (random() % 2 ? editor.rows_edit : editor.columns_edit)->setValue(2 + int(random() % 25));
      return;
    }
    QTableWidget* table = tables[random() % tables.size()];
    QTableWidgetItem* item = table->item(int(random() % std::uint32_t(table->rowCount())),
                                         int(random() % std::uint32_t(table->columnCount())));
    const QString text = random() % 16 ? QString(kCellTexts[random() % std::size(kCellTexts)])
                                       : QString(int(1 + random() % 2000), QChar('9'));
    item->setText(text);
  }

  QTemporaryDir folder_;
  std::vector<QString> files_;
  int next_file_ = 0;
  std::unique_ptr<TControl_Panel> panel_;
  Explorer* explorer_ = nullptr;
  int errors_ = 0, warnings_ = 0;
};

QImage StartPicture(TControl_Panel& panel) { return RasterImage(panel.Shown().image).copy(); }

class SoakTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(SoakTest, TenThousandRandomEventsLeaveTheProgramWhole) {
  const ProgramRecord& program = GetParam();
  QImage start;
  {
    Soak fresh(program);
    start = StartPicture(fresh.Panel());
  }
  Soak soak(program);
  // The event loop turns when this timer's count moves.
  int turns = 0;
  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, [&turns] { ++turns; });
  heartbeat.start(0);
  const auto run = [&](std::mt19937& random, int first, int last) {
    for (int k = first; k <= last; ++k) {
      soak.RandomEvent(random);
      if (k % (kEvents / kLoopChecks) == 0) {
        const int turns_before = turns;
        QCoreApplication::processEvents();
        ASSERT_GT(turns, turns_before) << "the event loop stopped turning after event " << k;
      }
    }
  };
  soak.UseEveryAction();
  std::mt19937 random(20261216);
  run(random, 1, kEvents / 2);
  soak.Settle();
  const std::mt19937 second_half = random;
  run(random, kEvents / 2 + 1, kEvents);
  soak.Settle();
  // The second half again, twice, from the same settled state: what it
  // makes once (Qt's caches, a window first laid out, the files' names it
  // goes on to) is made by the first replay, so what the second adds is
  // what it leaks.
  random = second_half;
  run(random, kEvents / 2 + 1, kEvents);
  soak.Settle();
  const long middle = BytesInUse();
  random = second_half;
  run(random, kEvents / 2 + 1, kEvents);
  soak.Settle();
  const long last = BytesInUse();
  EXPECT_LE(last - middle, kSettledBytes)
      << "the memory in use grew from " << middle << " to " << last << " bytes over the second half's second replay";
  EXPECT_GT(soak.Warnings(), 0);  // the FIFO and the missing folder were refused, not waited for
  EXPECT_GT(soak.Errors(), 0);    // the zoom reached windows where the view's numbers fault

  soak.Explore().reset_view_action->trigger();  // Home
  soak.Panel().Start_Button->click();
  EXPECT_EQ(StartPicture(soak.Panel()), start);
}

INSTANTIATE_TEST_SUITE_P(Programs, SoakTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
