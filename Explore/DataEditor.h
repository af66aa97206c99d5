#pragma once

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "Picture/DataEditorModel.h"
#include "ProgramTable/ProgramTable.h"

class QLabel;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;
class TControl_Panel;

// The program's data in its own terms, a table a point table: x, y and z of
// every point by row and column, and massnet's weights. A changed cell
// redraws at once through Start's path (once Start has run); a cell that is
// not a number is marked and changes nothing. A net of any degree can take
// other sizes.
class DataEditor : public QWidget {
 public:
  DataEditor(TControl_Panel& panel, const ProgramRecord& program);

  // Shows the panel's data and weights anew (after a scene was opened).
  void Refresh();
  // Every change the editor makes goes through the recorder, named by what
  // it is (the undo history keeps it as one step); by default it is made.
  using Recorder = std::function<void(const QString& what, const std::function<void()>& change)>;
  void SetRecorder(Recorder recorder) { record_ = std::move(recorder); }
  // The table of the named point table, or of the weights ("weights").
  QTableWidget* Table(const QString& name) const;
  // A net of any degree: its rows and columns.
  QSpinBox* rows_edit = nullptr;
  QSpinBox* columns_edit = nullptr;

  static const char* const kNotANumber;

 private:
  void Build();
  void Fill();  // the tables from the panel's data
  void CellChanged(int grid, QTableWidgetItem* item);
  void WeightChanged(QTableWidgetItem* item);
  void Resize();
  void ResetToBuiltIn();
  void Apply(const QString& what, SurfaceData data);
  static void Mark(QTableWidgetItem* item, bool bad);

  TControl_Panel& panel_;
  const ProgramRecord& program_;
  std::vector<QTableWidget*> tables_;  // a table a point table, in data order
  QTableWidget* weights_ = nullptr;
  bool filling_ = false;  // the tables are being filled, not edited
  DataEditorModel model_;
  Recorder record_ = [](const QString&, const std::function<void()>& change) { change(); };
};
