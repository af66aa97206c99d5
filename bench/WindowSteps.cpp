#include "WindowSteps.h"

#include <QtTest/QTest>

#include "Picture/PanelInput.h"
#include "Picture/Picture.h"
#include "Probe/ViewAdditions.h"
#include "Explore/DataHistory.h"
#include "surfaces/Overlays.h"

SurfaceState StartState(const ProgramRecord& program) {
  return ReadState(program, StartInput(program), program.module.BuiltInData());
}

ViewState StartView(const ProgramRecord& program) { return ReadView(StartInput(program)); }

void ShowExposed(QWidget& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qWarning("a window was not exposed in time");
}

StartedWindows::StartedWindows(const ProgramRecord& program)
    : panel(program), explorer(panel, program) {
  ShowExposed(panel);
  ShowExposed(panel.Draw3D());
  panel.Construction();
}

namespace {

void SetShading(StartedWindows& windows, const Shading& shading) {
  if (shading.mode != ShadeMode::kNone) windows.explorer.Additions().SetShading(shading);
}

}  // namespace

void DragStep(benchmark::State& state, const ProgramRecord& program, const Shading& shading) {
  StartedWindows windows(program);
  SetShading(windows, shading);
  QWidget* view = &windows.panel.Draw3D();
  QTest::mousePress(view, Qt::LeftButton, {}, {200, 200});
  QTest::mouseMove(view, {210, 200});  // past the drag distance: turning from here on
  int step = 0;
  for (auto _ : state) {
    QTest::mouseMove(view, {210 + 2 * (++step % 2), 200});  // one degree either way
    view->repaint();
  }
  QTest::mouseRelease(view, Qt::LeftButton, {}, {210, 200});
}

void PointDragStep(benchmark::State& state, const ProgramRecord& program, const Shading& shading) {
  StartedWindows windows(program);
  SetShading(windows, shading);
  // cornerweave's and weavejoin's points are taken while the overlay shows them.
  if (!program.module.data_points_drawn) windows.explorer.Additions().SetOverlay(kNetPointsOverlay, true);
  QWidget* view = &windows.panel.Draw3D();
  const PixelPos at = PictureMapping(windows.panel.Shown().view)
                          .PixelOf(HandlesOf(program.module, windows.panel.State())[0].position);
  const QPoint pressed(at.x, at.y);
  QTest::mousePress(view, Qt::LeftButton, {}, pressed);
  QTest::mouseMove(view, pressed + QPoint(10, 0));  // past the drag distance
  int step = 0;
  for (auto _ : state) {
    QTest::mouseMove(view, pressed + QPoint(10 + (++step % 2), 0));
    view->repaint();
  }
  QTest::mouseRelease(view, Qt::LeftButton, {}, pressed + QPoint(10, 0));
  if (windows.explorer.History().UndoName() != kDragStep)
    state.SkipWithError("the drag did not take the point");
}
