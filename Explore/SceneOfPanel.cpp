#include "SceneOfPanel.h"
#include "surfaces/ShortestText.h"

#include <QLineEdit>
#include <QSignalBlocker>


#include "ControlPanel/NumberText.h"

namespace {

double NumberIn(const QLineEdit* edit) { return TextToFloat(edit->text().toStdString()); }

// The shortest text that reads back to the same number: a scene put into the
// edits draws what was saved, bit for bit.
QString EditText(double value) { return QString::fromStdString(ShortestText(value)); }

void SetQuietly(TSpinEdit* spin, int value) {
  const QSignalBlocker block(spin);
  spin->SetValue(value);
}

}  // namespace

Scene SceneOfPanel(const TControl_Panel& panel, const ProgramRecord& program) {
  Scene scene{std::string(program.name),
              {panel.SpinEditAlfa->Value(), panel.SpinEditBeta->Value(), NumberIn(panel.EditX1),
               NumberIn(panel.EditX2), NumberIn(panel.EditY1)},
              panel.Data(),
              std::nullopt};
  if (panel.SpinEditM[0][0]) {
    scene.weights.emplace();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) (*scene.weights)[i][j] = panel.SpinEditM[i][j]->Value();
  }
  return scene;
}

void PutSceneIntoPanel(const Scene& scene, TControl_Panel& panel) {
  SetQuietly(panel.SpinEditAlfa, scene.view.alfa);
  SetQuietly(panel.SpinEditBeta, scene.view.beta);
  panel.EditX1->setText(EditText(scene.view.x1));
  panel.EditX2->setText(EditText(scene.view.x2));
  panel.EditY1->setText(EditText(scene.view.y1));
  panel.SetY2();
  panel.SetData(scene.data);
  if (scene.weights && panel.SpinEditM[0][0])
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) SetQuietly(panel.SpinEditM[i][j], (*scene.weights)[i][j]);
}
