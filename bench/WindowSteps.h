#pragma once

#include <benchmark/benchmark.h>

#include <QWidget>

#include "ControlPanel/ControlPanel.h"
#include "Explore/Explorer.h"
#include "Picture/ViewState.h"
#include "ProgramTable/ProgramTable.h"
#include "Shading/Shading.h"

// Start's state and view of a program, as its panel opens.
SurfaceState StartState(const ProgramRecord& program);
ViewState StartView(const ProgramRecord& program);

// Shows a window and waits until it can be painted.
void ShowExposed(QWidget& window);

// A program's two windows, shown and painted, with its explorer, after Start.
struct StartedWindows {
  explicit StartedWindows(const ProgramRecord& program);
  TControl_Panel panel;
  Explorer explorer;
};

// One step of a drag on the view window: the mouse moves a pixel, the angle
// follows, the picture is drawn (shaded as asked) and painted.
void DragStep(benchmark::State& state, const ProgramRecord& program, const Shading& shading);

// One step of a control point's drag: the mouse moves a pixel, the point
// follows, the picture is drawn (with the point's mark, shaded as asked) and
// painted.
void PointDragStep(benchmark::State& state, const ProgramRecord& program, const Shading& shading);
