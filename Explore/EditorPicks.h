#pragma once

#include <QObject>

#include "surfaces/SurfaceData.h"
#include "surfaces/DataHandles.h"

class DataEditor;
class ViewAdditions;

// The data editor's current cell and the view's picked point, kept
// together: a point picked in the view selects its x, y and z in the editor
// (its table's tab brought forward), a cell chosen in the editor marks its
// point in the view, and the mark goes when the editor is closed.
class EditorPicks : public QObject {
 public:
  // data: the program's tables, for their names.
  EditorPicks(DataEditor& editor, const SurfaceData& data, ViewAdditions& additions);

  void Select(DataCell cell);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DataEditor& editor_;
  std::vector<QString> names_;
  ViewAdditions& additions_;
};
