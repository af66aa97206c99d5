# One precompiled header of the Qt and standard headers the window code
# includes, built once and reused by every Qt Widgets target: each of their
# files would otherwise parse the same Qt headers again.
add_library(qt_precompiled OBJECT ${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp)
target_link_libraries(qt_precompiled PRIVATE project_options Qt6::Widgets)
target_precompile_headers(qt_precompiled PRIVATE
  <QApplication> <QWidget> <QString> <QImage> <QPainter> <QLabel> <QLineEdit>
  <QPushButton> <QTableWidget> <QMessageBox> <QFile> <QAbstractSpinBox>
  <algorithm> <array> <functional> <memory> <optional> <string> <vector>)

# Reuse it in a target that links Qt6::Widgets.
function(use_precompiled_qt target)
  target_precompile_headers(${target} REUSE_FROM qt_precompiled)
endfunction()
