// Speed of the view engine, the surface evaluation and whole pictures, each
// beside its floor measured in the same run.
#include <QApplication>
#include <QPainter>
#include <QSlider>
#include <QTableWidget>
#include <QWidget>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "ControlPanel/ControlPanel.h"
#include "Picture/PanelInput.h"
#include "Picture/Picture.h"
#include "Probe/ViewAdditions.h"
#include "Explore/DataEditor.h"
#include "Explore/DataHistory.h"
#include "Explore/Explorer.h"
#include "Probe/ProbeWindow.h"
#include "Graph3d/QtPenCanvas.h"
#include "Graph3d/ViewImageSize.h"
#include "RatioReporter.h"
#include "WindowSteps.h"
#include "surfaces/Overlays.h"
#include "ProgramTable/ProgramTable.h"

namespace {

constexpr int kWidth = kViewImageWidth, kHeight = kViewImageHeight;
using benchmark::State;

// ---- ClearImage against memset -------------------------------------------

void ClearImage(State& state) {
  TDraw3D view;
  view.SetImageSize(kWidth, kHeight);
  for (auto _ : state) {
    view.ClearImage(255, 255, 255);
    benchmark::DoNotOptimize(view.Image().Bytes());
    benchmark::ClobberMemory();
  }
}

void Memset(State& state) {
  TDraw3D view;
  view.SetImageSize(kWidth, kHeight);
  view.ClearImage(255, 255, 255);
  const Raster& cleared = view.Image();
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(cleared.Stride()) * kHeight);
  std::memset(buffer.data(), 255, buffer.size());
  for (int y = 0; y < kHeight; ++y)
    if (std::memcmp(buffer.data() + y * cleared.Stride(), cleared.Row(y), 3 * kWidth) != 0)
      state.SkipWithError("ClearImage and memset leave different pixels");
  for (auto _ : state) {
    std::memset(buffer.data(), 255, buffer.size());
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
}

// ---- Surface evaluation: term by term against the draw path's mesh --------

// Start's window, set in the engine.
void SetStartWindow(const ProgramRecord& program, TDraw3D& view) {
  const ViewState start = StartView(program);
  view.WinX1 = start.x1;
  view.WinX2 = start.x2;
  view.WinY1 = start.y1;
}

// Every point of both curve families of every patch, evaluated where the
// draw step meets it: the old draw path, one patch point per curve point.
void EvaluateTermByTerm(State& state, const ProgramRecord* program) {
  const SurfaceState start = StartState(*program);
  const SurfaceModule& module = program->module;
  const ParameterGrid& grid = module.mesh_grid;
  for (auto _ : state)
    for (int patch = 0; patch < module.patch_count; ++patch) {
      const auto point = module.patches[patch].SurfacePoint;
      TPoint3D R;
      for (double u = 0; grid.Contains(u); u += grid.step)
        for (double v = 0; grid.Contains(v); v += grid.step)
          point(start, R, u, v), benchmark::DoNotOptimize(R);
      for (double v = 0; grid.Contains(v); v += grid.step)
        for (double u = 0; grid.Contains(u); u += grid.step)
          point(start, R, u, v), benchmark::DoNotOptimize(R);
    }
}

// The draw path's evaluation of the same meshes.
void EvaluateMesh(State& state, const ProgramRecord* program) {
  const SurfaceState start = StartState(*program);
  const SurfaceModule& module = program->module;
  for (auto _ : state)
    for (int patch = 0; patch < module.patch_count; ++patch)
      benchmark::DoNotOptimize(module.patches[patch].EvaluateMesh(start));
}

// ---- The raster part against a bare Bresenham ------------------------------

// fournet's start picture: its mesh polylines, and the engine that drew them.
struct RasterFixture {
  TDraw3D view;
  std::vector<std::pair<TPointArray, std::uint16_t>> polylines;
  RasterFixture() {
    view.SetImageSize(kWidth, kHeight);
    const ProgramRecord& fournet = *FindProgram("fournet");
    SetStartWindow(fournet, view);
    CallRecorder recorder;
    view.SetCallObserver(&recorder);
    fournet.module.DrawSurface(view, StartState(fournet), 20, 30);
    view.SetCallObserver(nullptr);
    for (const DrawCall& call : recorder.Calls()) {
      if (std::string(call.operation) != "DrawPolyline") continue;
      TPointArray points{};
      std::copy(call.points.begin(), call.points.end(), points.begin());
      polylines.emplace_back(points, static_cast<std::uint16_t>(call.points.size()));
    }
  }
};

void RasterPart(State& state) {
  RasterFixture f;
  for (auto _ : state) {
    for (const auto& [points, n] : f.polylines) f.view.DrawPolyline(points, n, 0, 0, 200);
    benchmark::DoNotOptimize(f.view.Image().Bytes());
    benchmark::ClobberMemory();
  }
}

void BareLine(std::uint8_t* bytes, int stride, PixelPos a, PixelPos b) {
  if (b.x < a.x) std::swap(a, b);
  const int dx = b.x - a.x, dy = std::abs(b.y - a.y), sy = b.y < a.y ? -1 : 1;
  int x = a.x, y = a.y, e = dx - dy;
  for (;;) {
    std::uint8_t* p = bytes + y * stride + 3 * x;
    p[0] = 200, p[1] = 0, p[2] = 0;
    if (x == b.x && y == b.y) break;
    const int e2 = 2 * e;
    if (e2 > -dy) e -= dy, ++x;
    if (e2 < dx) e += dx, y += sy;
  }
}

void BareBresenham(State& state) {
  RasterFixture f;
  std::vector<std::pair<PixelPos, PixelPos>> ends;
  for (const auto& [points, n] : f.polylines)
    for (int i = 0; i + 1 < n; ++i) {
      const PixelPos a = f.view.PixelOf(points[i]), b = f.view.PixelOf(points[i + 1]);
      if (f.view.Image().Contains(a.x, a.y) && f.view.Image().Contains(b.x, b.y))
        ends.emplace_back(a, b);
    }
  Raster& image = f.view.Image();
  for (auto _ : state) {
    for (const auto& [a, b] : ends) BareLine(image.Bytes(), image.Stride(), a, b);
    benchmark::DoNotOptimize(image.Bytes());
    benchmark::ClobberMemory();
  }
}

// ---- Whole pictures and the spin change, against a bare Qt program ---------

// A whole picture through the pipeline, as Start draws it: each picture
// turned a degree from the one before, so that none finds its lines among
// the pen's last ones.
void WholePicture(State& state, const ProgramRecord* program) {
  const SurfaceState start = StartState(*program);
  ViewState views[2] = {StartView(*program), StartView(*program)};
  views[1].alfa += 1;
  QtPenCanvas pen;
  int step = 0;
  for (auto _ : state) {
    const Picture picture = DrawPicture(*program, start, views[++step % 2], &pen);
    benchmark::DoNotOptimize(picture.image.Bytes());
  }
}

void SpinChange(State& state, const ProgramRecord* program) {
  StartedWindows windows(*program);
  TControl_Panel& panel = windows.panel;
  int step = 0;
  for (auto _ : state) {
    panel.SpinEditAlfa->SetValue(++step % 2 ? 25 : 20);  // ChangeView
    panel.Draw3D().repaint();                            // its frame, painted now
  }
}

// One edited cell of the data editor: the data changes, Start's path draws.
void CellEdit(State& state, const ProgramRecord* program) {
  StartedWindows windows(*program);
  QTableWidgetItem* cell = windows.explorer.Editor().Table(QString::fromStdString(
      program->module.BuiltInData()[0].name))->item(0, 2);  // point [0][0], z
  const QString values[] = {cell->text(), QString::number(cell->text().toDouble() + 1)};
  int step = 0;
  for (auto _ : state) {
    cell->setText(values[++step % 2]);
    windows.panel.Draw3D().repaint();
  }
}

// A probe slider step: the probe at the new u, its table and basis plot, the
// picture redrawn with the probe overlay, and its frame painted now.
void ProbeSlider(State& state, const ProgramRecord* program) {
  StartedWindows windows(*program);
  ProbeWindow probe(windows.panel, windows.explorer.Additions());
  probe.ShowAt(0, 0.5, 0.5);
  int step = 0;
  for (auto _ : state) {
    probe.USlider->setValue(++step % 2 ? 510 : 500);
    windows.panel.Draw3D().repaint();
  }
}

// The floor: a window that clears an image of the same format and repaints it.
class BareImageWindow : public QWidget {
 public:
  BareImageWindow() : image_(kWidth, kHeight, QImage::Format_BGR888) { resize(kWidth, kHeight); }
  void ClearAndRepaint() {
    image_.fill(Qt::white);
    repaint();
  }
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter(this).drawImage(0, 0, image_);
    ++paints;
  }

 private:
  QImage image_;
};

void BareQtClearAndRepaint(State& state) {
  BareImageWindow window;
  ShowExposed(window);
  const int before = window.paints;
  for (auto _ : state) window.ClearAndRepaint();
  if (window.paints - before != static_cast<int>(state.iterations()))
    state.SkipWithError("the window did not paint on every repaint");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);

  using benchmark::RegisterBenchmark;
  std::vector<RatioReporter::Pair> pairs;
  RegisterBenchmark("ClearImage", ClearImage)->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("Memset", Memset)->Unit(benchmark::kMicrosecond);
  pairs.push_back({"ClearImage", "Memset", 1.5});

  for (const ProgramRecord& program : AllPrograms()) {
    const std::string name(program.name);
    RegisterBenchmark(("Eval/" + name + "/mesh").c_str(), EvaluateMesh, &program)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("Eval/" + name + "/term_by_term").c_str(), EvaluateTermByTerm, &program)
        ->Unit(benchmark::kMicrosecond);
    // The 51 x 51 mesh of boundary curves has more to share than a 21 x 21 one.
    const double target = GridValues(program.module.mesh_grid, kPointArraySize).size() > 21 ? 20.0 : 4.0;
    pairs.push_back({"Eval/" + name + "/mesh", "Eval/" + name + "/term_by_term", target, true});
  }

  RegisterBenchmark("Raster/fournet", RasterPart)->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("Bresenham/fournet", BareBresenham)->Unit(benchmark::kMicrosecond);
  pairs.push_back({"Raster/fournet", "Bresenham/fournet", 1.5});

  RegisterBenchmark("BareQt/clear+repaint", BareQtClearAndRepaint)->Unit(benchmark::kMicrosecond);
  for (const ProgramRecord& program : AllPrograms()) {
    const std::string name(program.name);
    RegisterBenchmark(("Picture/" + name).c_str(), WholePicture, &program)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("SpinChange/" + name).c_str(), SpinChange, &program)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("DragStep/" + name).c_str(),
                      [&program](State& state) { DragStep(state, program, {}); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("PointDrag/" + name).c_str(),
                      [&program](State& state) { PointDragStep(state, program, {}); })
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("CellEdit/" + name).c_str(), CellEdit, &program)
        ->Unit(benchmark::kMicrosecond);
    RegisterBenchmark(("ProbeSlider/" + name).c_str(), ProbeSlider, &program)
        ->Unit(benchmark::kMicrosecond);
    for (const char* figure : {"Picture/", "SpinChange/", "DragStep/", "PointDrag/", "CellEdit/",
                               "ProbeSlider/"})
      pairs.push_back({figure + name, "BareQt/clear+repaint", 2.0});
  }

  return RunAndJudge(pairs);
}
