// anynet's mesh of a degree-25 net against the general geometry kernel a user
// would otherwise pick, point by point; and both against arithmetic exact
// enough to stand for exact on the same points.
#include <gmpxx.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "KernelNet.h"
#include "RatioReporter.h"
#include "surfaces/Anynet.h"
#include "surfaces/ParameterGrid.h"

namespace {

// Products of up to fifty 53-bit numbers and their sums need some 2,900 bits.
constexpr int kExactBits = 4096;

std::vector<TPoint3D> KernelMesh(const Geom_BezierSurface& surface, const std::vector<double>& t) {
  std::vector<TPoint3D> mesh;
  mesh.reserve(t.size() * t.size());
  gp_Pnt p;
  // With u in the outer loop, the point for t[a], t[b] lands at index a * t.size() + b, which is
  // where LargestError looks for it.
  for (double u : t)
    for (double v : t) {
      surface.D0(u, v, p);
      mesh.push_back({p.X(), p.Y(), p.Z()});
    }
  return mesh;
}

// The Bernstein values of degree n at t, in kExactBits.
std::vector<mpf_class> ExactBasis(int n, double t) {
  std::vector<mpf_class> basis;
  // Starting values name kExactBits because an mpf_class otherwise gets GMP's much shorter default
  // precision, and the results would inherit it. The double t converts without rounding.
  const mpf_class T(t, kExactBits), S = mpf_class(1, kExactBits) - T;
  for (int i = 0; i <= n; ++i) {
    mpf_class value(1, kExactBits), binomial(1, kExactBits);
    // After step k this holds C(n - i + k, k), an integer, so each division comes out even. For n
    // = 25 and i = 2: 1 * 24 / 1 = 24, then 24 * 25 / 2 = 300.
    for (int k = 1; k <= i; ++k) binomial = binomial * (n - i + k) / k;
    for (int k = 0; k < i; ++k) value *= T;
    for (int k = 0; k < n - i; ++k) value *= S;
    basis.push_back(value * binomial);
  }
  return basis;
}

// The largest distance of a mesh's points from the exact ones.
double LargestError(const std::vector<TPoint3D>& mesh, const PointGrid& net,
                    const std::vector<double>& t) {
  double largest = 0;
  for (std::size_t a = 0; a < t.size(); ++a) {
    const std::vector<mpf_class> bu = ExactBasis(net.rows - 1, t[a]);
    // Summing over the rows first leaves one curve of net.columns poles per coordinate for this u,
    // so each v below costs a sum over j instead of a double sum over the net.
    std::vector<mpf_class> columns[3];
    for (int j = 0; j < net.columns; ++j)
      for (int c = 0; c < 3; ++c) {
        mpf_class sum(0, kExactBits);
        for (int i = 0; i < net.rows; ++i) {
          const TPoint3D& p = net.At(i, j);
          sum += bu[i] * mpf_class(c == 0 ? p.x : c == 1 ? p.y : p.z, kExactBits);
        }
        columns[c].push_back(sum);
      }
    for (std::size_t b = 0; b < t.size(); ++b) {
      const std::vector<mpf_class> bv = ExactBasis(net.columns - 1, t[b]);
      const TPoint3D& got = mesh[a * t.size() + b];
      double squared = 0;
      for (int c = 0; c < 3; ++c) {
        mpf_class exact(0, kExactBits);
        for (int j = 0; j < net.columns; ++j) exact += bv[j] * columns[c][j];
        // The subtraction runs in full precision and only its result is rounded; rounding the
        // exact point to a double first would blur errors near the last bit.
        const double difference =
            mpf_class(mpf_class(c == 0 ? got.x : c == 1 ? got.y : got.z, kExactBits) - exact).get_d();
        squared += difference * difference;
      }
      largest = std::max(largest, std::sqrt(squared));
    }
  }
  return largest;
}

struct Grid {
  const char* name;
  ParameterGrid grid;
};
// The registered benchmarks keep pointers to these elements and run only at the end of main, so
// the array has to outlive the loop that registers them.
const Grid kGrids[] = {{"21x21", kMeshGrid}, {"101x101", {0.01, false}}};

void Ours(benchmark::State& state, const Grid* grid) {
  const SurfaceState surface{KernelNet()};
  for (auto _ : state) benchmark::DoNotOptimize(anynet::EvaluateMesh(surface, grid->grid));
}

void Kernel(benchmark::State& state, const Grid* grid) {
  const Handle(Geom_BezierSurface) surface = KernelSurface(KernelNet()[0]);
  const std::vector<double> t = GridValues(grid->grid, kPointArraySize);
  for (auto _ : state) benchmark::DoNotOptimize(KernelMesh(*surface, t));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<RatioReporter::Pair> pairs;
  int worse = 0;
  const PointGrid net = KernelNet()[0];
  const SurfaceState ours_of{{net}};
  const Handle(Geom_BezierSurface) surface = KernelSurface(net);
  for (const Grid& grid : kGrids) {
    const std::string ours = std::string("anynet25/") + grid.name + "/mesh";
    const std::string kernel = std::string("anynet25/") + grid.name + "/kernel_D0";
    benchmark::RegisterBenchmark(ours.c_str(), Ours, &grid)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kernel.c_str(), Kernel, &grid)->Unit(benchmark::kMicrosecond);
    pairs.push_back({ours, kernel, 20.0, true});

    const std::vector<double> t = GridValues(grid.grid, kPointArraySize);
    const double our_error = LargestError(anynet::EvaluateMesh(ours_of, grid.grid), net, t);
    const double kernel_error = LargestError(KernelMesh(*surface, t), net, t);
    std::printf("%s: largest distance from the exact points: mesh %.3g, kernel %.3g%s\n", grid.name,
                our_error, kernel_error, our_error <= kernel_error ? "" : "  MISSED");
    worse += our_error > kernel_error;
  }
  return RunAndJudge(pairs, worse);
}
