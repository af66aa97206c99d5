// The floor of the start-up benchmark: what Qt alone pays to show a
// program's two windows. Given a program's name, it shows the panel's
// controls as plain Qt widgets (buttons, line edits, spin boxes, labels) of
// the panel's design, with the program's caption, start texts and weight
// grid, beside a white window of the view's size. Of the program it takes
// only the values of its table and design; none of its code runs. It
// reports the first paint of both windows, as the programs do, and ends.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

#include <cstdio>
#include <string_view>

#include "ControlPanel/ExitAfterFirstPaint.h"
#include "ControlPanel/PanelDesign.h"
#include "Graph3d/ViewImageSize.h"
#include "ProgramTable/PanelLimits.h"
#include "ProgramTable/ProgramTable.h"

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

template <class Widget>
Widget* Placed(Widget* widget, const PlaceDesign& place) {
  widget->setGeometry(place.left, place.top, place.width, place.height);
  return widget;
}

QSpinBox* SpinBox(int min_value, int max_value, int value, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(min_value, max_value);
  spin->setValue(value);
  return spin;
}

void AddWeightGrid(QWidget& panel) {
  QFont bold = DesignFont(kMarkFontPixels);
  bold.setBold(true);
  auto* mark = new QLabel(kWeightMarkText, &panel);
  mark->setFont(bold);
  mark->move(kWeightMarkLeft, kWeightMarkTop);
  Placed(new QLabel(kWeightHeaderText, &panel), kWeightHeaderPlace);
  for (int i = 0; i < 4; ++i) {
    (new QLabel(QString::number(i), &panel))->move(kRowNumberLeft, RowNumberTop(i));
    for (int j = 0; j < 4; ++j)
      Placed(SpinBox(kWeightMin, kWeightMax, kWeightStart, &panel), WeightSpinPlace(i, j));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const ProgramRecord* program = argc == 2 ? FindProgram(argv[1]) : nullptr;
  if (!program) {
    std::fprintf(stderr, "usage: bare_panel PROGRAM (a name from the program table)\n");
    return 2;
  }
  const PanelSettings& settings = program->settings;
  QApplication app(argc, argv);
  QWidget panel;
  panel.setWindowTitle(Text(settings.panel_caption));
  panel.setFont(DesignFont(kPanelFontPixels));
  panel.resize(settings.width - kFrameWidth, settings.height - kFrameHeight);
  Placed(new QPushButton("Start", &panel), kStartButtonPlace);
  Placed(new QPushButton("Exit", &panel), kExitButtonPlace);
  Placed(new QLineEdit(Text(settings.edit_x1), &panel), kEditX1Place);
  Placed(new QLineEdit(Text(settings.edit_x2), &panel), kEditX2Place);
  Placed(new QLineEdit(Text(settings.edit_y1), &panel), kEditY1Place);
  Placed(new QLineEdit(Text(settings.edit_y2), &panel), kEditY2Place)->setEnabled(false);
  Placed(SpinBox(kAngleMin, kAngleMax, settings.alfa, &panel), kSpinAlfaPlace);
  Placed(SpinBox(kAngleMin, kAngleMax, settings.beta, &panel), kSpinBetaPlace);
  const QFont label_font = DesignFont(kLabelFontPixels);
  for (const LabelDesign& design : kLabels)
    Placed(new QLabel(design.text, &panel), design.place)->setFont(label_font);
  if (settings.weight_grid) AddWeightGrid(panel);
  QWidget view;
  QPalette white = view.palette();
  white.setColor(QPalette::Window, Qt::white);
  view.setPalette(white);
  view.setWindowTitle(Text(settings.view_caption));
  view.resize(kViewImageWidth, kViewImageHeight);
  const ExitAfterFirstPaint paints{&panel, &view};
  panel.show();
  view.show();
  return app.exec();
}
