// The shaded picture from the programs' own jets against the same pixels
// from each patch's probe; the curvatures against the general geometry
// kernel's surface properties on anynet's degree-25 net; a frame dragged
// with shading against the same frame without.
#include <GeomLProp_SLProps.hxx>

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Graph3d/ViewImageSize.h"
#include "KernelNet.h"
#include "Picture/Picture.h"
#include "RatioReporter.h"
#include "Shading/ProgramJets.h"
#include "Shading/ShadedImage.h"
#include "WindowSteps.h"
#include "surfaces/Curvature.h"
#include "surfaces/ParameterGrid.h"

namespace {

using benchmark::State;
constexpr int kWidth = kViewImageWidth, kHeight = kViewImageHeight;
// The curvatures must agree to this, relative to the larger principal
// curvature's size at the point (its square for K).
constexpr double kAgreement = 1e-9;
// The shaded pictures the benchmarks draw, and the programs whose shaded
// picture is judged.
Shading LitShading() {
  Shading shading;
  shading.mode = ShadeMode::kLit;
  return shading;
}
const Shading kLit = LitShading();
const char* const kJudgedShading[] = {"fournet", "massnet", "anynet"};

// ---- The shaded picture: the module's jets against the probe's ------------

ViewMapping StartMapping(const ProgramRecord& program) {
  const PictureView view = DrawPicture(program, StartState(program), StartView(program), nullptr).view;
  return {view.axon_matrix, view.scale_x, view.scale_y, view.offset_x, view.offset_y};
}

void Shade(State& state, const ProgramRecord* program, JetSource (*jets)(const SurfaceModule&,
                                                                            const SurfaceState&)) {
  const SurfaceState start = StartState(*program);
  const ViewMapping mapping = StartMapping(*program);
  for (auto _ : state) {
    const ShadedImage shaded =
        ShadeSurface(jets(program->module, start), mapping, kWidth, kHeight, kLit, Palette::kDefault);
    benchmark::DoNotOptimize(shaded.image.Bytes());
  }
}

// ---- Curvatures against the kernel's surface properties -------------------

std::vector<std::pair<double, double>> Parameters() {
  std::vector<std::pair<double, double>> at;
  const std::vector<double> t = GridValues(kMeshGrid, kPointArraySize);
  for (double u : t)
    for (double v : t) at.emplace_back(u, v);
  return at;
}

struct Curvatures {
  double gaussian, mean, k1, k2;
};

std::vector<Curvatures> OurCurvatures(const JetSource& jets,
                                      const std::vector<std::pair<double, double>>& at) {
  std::vector<Curvatures> out;
  out.reserve(at.size());
  for (const auto& [u, v] : at) {
    const CurvatureAt c = CurvatureOf(jets.jet(0, u, v));
    out.push_back({c.gaussian, c.mean, c.k1, c.k2});
  }
  return out;
}

std::vector<Curvatures> KernelCurvatures(const Handle(Geom_BezierSurface)& surface,
                                         const std::vector<std::pair<double, double>>& at) {
  std::vector<Curvatures> out;
  out.reserve(at.size());
  GeomLProp_SLProps props(surface, 2, 1e-12);
  for (const auto& [u, v] : at) {
    props.SetParameters(u, v);
    if (!props.IsCurvatureDefined()) {
      out.push_back({NAN, NAN, NAN, NAN});
      continue;
    }
    out.push_back({props.GaussianCurvature(), props.MeanCurvature(), props.MaxCurvature(),
                   props.MinCurvature()});
  }
  return out;
}

// The largest difference, relative to the point's larger principal curvature.
double LargestDifference(const std::vector<Curvatures>& ours, const std::vector<Curvatures>& kernel) {
  double largest = 0;
  for (std::size_t k = 0; k < ours.size(); ++k) {
    const Curvatures& a = ours[k];
    const Curvatures& b = kernel[k];
    const double size = std::max(std::fabs(b.k1), std::fabs(b.k2));
    const double differences[] = {std::fabs(a.gaussian - b.gaussian) / (size * size),
                                  std::fabs(a.mean - b.mean) / size, std::fabs(a.k1 - b.k1) / size,
                                  std::fabs(a.k2 - b.k2) / size};
    for (double d : differences) largest = std::isnan(d) ? INFINITY : std::max(largest, d);
  }
  return largest;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  using benchmark::RegisterBenchmark;
  std::vector<RatioReporter::Pair> pairs;

  for (const char* name : kJudgedShading) {
    const ProgramRecord* program = FindProgram(name);
    const std::string jets = std::string("Shade/") + name + "/jets";
    const std::string probed = std::string("Shade/") + name + "/term_by_term";
    RegisterBenchmark(jets.c_str(), Shade, program, JetsOf)->Unit(benchmark::kMillisecond);
    RegisterBenchmark(probed.c_str(), Shade, program, ProbedJets)->Unit(benchmark::kMillisecond);
    pairs.push_back({jets, probed, 10.0, true});
  }

  const SurfaceData net = KernelNet();
  const SurfaceState anynet_state{net};
  const JetSource jets = FindProgram("anynet")->module.Jets(anynet_state);
  const Handle(Geom_BezierSurface) surface = KernelSurface(net[0]);
  const std::vector<std::pair<double, double>> at = Parameters();
  RegisterBenchmark("Curvature/anynet25/ours", [&](State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(OurCurvatures(jets, at));
  })->Unit(benchmark::kMicrosecond);
  RegisterBenchmark("Curvature/anynet25/kernel_SLProps", [&](State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(KernelCurvatures(surface, at));
  })->Unit(benchmark::kMicrosecond);
  pairs.push_back({"Curvature/anynet25/ours", "Curvature/anynet25/kernel_SLProps", 20.0, true});
  const double difference = LargestDifference(OurCurvatures(jets, at), KernelCurvatures(surface, at));
  std::printf("anynet25: curvatures at %zu points, largest relative difference from the kernel's %.3g%s\n",
              at.size(), difference, difference <= kAgreement ? "" : "  MISSED");

  for (const ProgramRecord& program : AllPrograms()) {
    const std::string name(program.name);
    for (const char* drag : {"DragStep/", "PointDrag/"}) {
      const bool turn = drag[0] == 'D';
      const std::string plain = drag + name, shaded = drag + name + "/lit";
      for (const std::string& figure : {plain, shaded})
        RegisterBenchmark(figure.c_str(), [&program, turn, lit = figure == shaded](State& state) {
          const Shading shading = lit ? kLit : Shading{};
          turn ? DragStep(state, program, shading) : PointDragStep(state, program, shading);
        })->Unit(benchmark::kMicrosecond);
      pairs.push_back({shaded, plain, 4.0});
    }
  }

  return RunAndJudge(pairs, difference <= kAgreement ? 0 : 1);
}
