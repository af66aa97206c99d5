// The floor of the start-up benchmark: what Qt alone pays to show a
// program's two windows. Given a program's name, it shows the panel's
// controls as Qt's own widgets (buttons, line edits, spin boxes, labels),
// placed and sized as the panel's, in the same fonts (the labels fitted as
// the panel fits them), with the program's caption, start texts and weight
// grid, beside a white window of the view's size. Of the program it takes
// the values of its table and design and the labels' fitting; none of its
// handlers, its picture or its view's code is there. It reports the first
// paint of both windows, as the programs do, and ends.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "ControlPanel/ApplicationFontDuring.h"
#include "ControlPanel/ExitAfterFirstPaint.h"
#include "ControlPanel/LabelFit.h"
#include "ControlPanel/PanelDesign.h"
#include "Graph3d/ViewImageSize.h"
#include "ProgramTable/PanelLimits.h"
#include "ProgramTable/ProgramTable.h"

namespace {

// Qt's spin box with a text, as the panel's spin edit is.
QAbstractSpinBox* SpinBox(int value, QWidget* parent) {
  auto* spin = new QAbstractSpinBox(parent);
  spin->findChild<QLineEdit*>()->setText(QString::number(value));
  return spin;
}

void AddWeightGrid(QWidget& panel) {
  QFont bold = DesignFont(kMarkFontPixels);
  bold.setBold(true);
  auto* mark = new QLabel(kWeightMarkText, &panel);
  mark->setFont(bold);
  mark->move(kWeightMarkLeft, kWeightMarkTop);
  auto* header = new QLabel(kWeightHeaderText, &panel);
  PlaceDesign header_place = kWeightHeaderPlace;
  header_place.width = std::max(header_place.width, header->sizeHint().width());
  Placed(header, header_place);
  for (int i = 0; i < 4; ++i) {
    (new QLabel(QString::number(i), &panel))->move(kRowNumberLeft, RowNumberTop(i));
    for (int j = 0; j < 4; ++j)
      Placed(SpinBox(kWeightStart, &panel), WeightSpinPlace(i, j));
  }
}

void AddControls(QWidget& panel, const PanelSettings& settings) {
  Placed(new QPushButton("Start", &panel), kStartButtonPlace);
  Placed(new QPushButton("Exit", &panel), kExitButtonPlace);
  Placed(new QLineEdit(QString::fromUtf8(settings.edit_x1), &panel), kEditX1Place);
  Placed(new QLineEdit(QString::fromUtf8(settings.edit_x2), &panel), kEditX2Place);
  Placed(new QLineEdit(QString::fromUtf8(settings.edit_y1), &panel), kEditY1Place);
  Placed(new QLineEdit(QString::fromUtf8(settings.edit_y2), &panel), kEditY2Place)->setEnabled(false);
  Placed(SpinBox(settings.alfa, &panel), kSpinAlfaPlace);
  Placed(SpinBox(settings.beta, &panel), kSpinBetaPlace);
  QList<QLabel*> labels;
  for (const LabelDesign& design : kLabels) labels << Placed(new QLabel(design.text, &panel), design.place);
  const QFont label_font = DesignFont(FittingPixelSize(labels, kLabelFontPixels, panel.font()));
  for (QLabel* label : labels) label->setFont(label_font);
  if (settings.weight_grid) AddWeightGrid(panel);
}

}  // namespace

int main(int argc, char** argv) {
  const ProgramRecord* program = argc == 2 ? FindProgram(argv[1]) : nullptr;
  if (!program) {
    std::fprintf(stderr, "usage: bare_panel PROGRAM (a name from the program table)\n");
    return 2;
  }
  const PanelSettings& settings = program->settings;
  int qt_argc = 1;  // the name is this program's, not Qt's
  QApplication app(qt_argc, argv);
  QWidget panel;
  panel.setWindowTitle(QString::fromUtf8(settings.panel_caption));
  panel.setFont(DesignFont(kPanelFontPixels));
  panel.resize(settings.width - kFrameWidth, settings.height - kFrameHeight);
  {
    // As the panel builds its controls: Qt's line edits would otherwise load
    // the application's font, which these windows never show.
    const ApplicationFontDuring panel_font_while_built(panel.font());
    AddControls(panel, settings);
  }
  QWidget view;
  QPalette white = view.palette();
  white.setColor(QPalette::Window, Qt::white);
  view.setPalette(white);
  view.setWindowTitle(QString::fromUtf8(settings.view_caption));
  view.resize(kViewImageWidth, kViewImageHeight);
  const ExitAfterFirstPaint paints{&panel, &view};
  panel.show();
  view.show();
  return app.exec();
}
