// The draw path evaluates each mesh once, with cached basis values; its points
// must be those of the term-by-term patch point, to the last bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "surfaces/Anynet.h"
#include "surfaces/Cornerweave.h"
#include "surfaces/Edgeweave.h"
#include "surfaces/Fournet.h"
#include "surfaces/Massnet.h"
#include "surfaces/Netjoin.h"
#include "surfaces/ParameterGrid.h"
#include "surfaces/Tangentgrid.h"
#include "surfaces/Weavejoin.h"

namespace {

using Reference = std::function<void(TPoint3D&, double, double)>;

bool SameBits(const TPoint3D& a, const TPoint3D& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A mesh drawn from first_call on: both families of the grid's curves.
void ExpectMesh(const std::vector<DrawCall>& calls, std::size_t first_call,
                const ParameterGrid& grid, const Reference& reference) {
  const std::vector<double> t = GridValues(grid, kPointArraySize);
  const std::size_t count = t.size();
  ASSERT_GE(calls.size(), first_call + 2 * count);
  int compared = 0;
  for (std::size_t family = 0; family < 2; ++family)
    for (std::size_t curve = 0; curve < count; ++curve) {
      const DrawCall& call = calls[first_call + family * count + curve];
      ASSERT_EQ(call.points.size(), count);
      for (std::size_t k = 0; k < count; ++k) {
        const double u = family == 0 ? t[curve] : t[k];
        const double v = family == 0 ? t[k] : t[curve];
        TPoint3D want;
        reference(want, u, v);
        ASSERT_TRUE(SameBits(call.points[k], want)) << "family " << family << " curve " << curve
                                                    << " point " << k;
        ++compared;
      }
    }
  EXPECT_EQ(compared, static_cast<int>(2 * count * count));
}

std::vector<DrawCall> Draw(const SurfaceModule& module, double x1, double x2, double y1) {
  TDraw3D view;
  view.SetImageSize(500, 505);
  view.WinX1 = x1;
  view.WinX2 = x2;
  view.WinY1 = y1;
  CallRecorder recorder;
  view.SetCallObserver(&recorder);
  module.DrawSurface(view, 20, 30);
  return recorder.Calls();
}

TEST(MeshIdentityTest, TensorPatches) {
  fournet::ReadParameters();
  ExpectMesh(Draw(fournet::kModule, -300, 300, -200), 8, kMeshGrid, fournet::SurfacePoint);
  anynet::ReadParameters();
  ExpectMesh(Draw(anynet::kModule, -400, 400, -400), 12, kMeshGrid, anynet::SurfacePoint);
  tangentgrid::ReadParameters();
  ExpectMesh(Draw(tangentgrid::kModule, -300, 300, -300), 8, kMeshGrid,
             tangentgrid::SurfacePoint);
  cornerweave::ReadParameters();
  ExpectMesh(Draw(cornerweave::kModule, -2, 2, -1), 0, kMeshGrid, cornerweave::SurfacePoint);
}

TEST(MeshIdentityTest, RationalPatchWithUnequalWeights) {
  WeightSpinValues weights;
  for (auto& row : weights) row.fill(100);
  weights[1][1] = 500;
  weights[2][3] = 30;
  massnet::ReadWeights(weights);
  massnet::ReadParameters();
  ExpectMesh(Draw(massnet::kModule, -300, 300, -300), 8, kMeshGrid, massnet::SurfacePoint);
}

TEST(MeshIdentityTest, JoinedPatches) {
  netjoin::ReadParameters();
  const auto calls = Draw(netjoin::kModule, -300, 300, -300);
  ExpectMesh(calls, 8, kMeshGrid, [](TPoint3D& R, double u, double v) {
    netjoin::SurfacePoint(netjoin::FirstNet(), R, u, v);
  });
  ExpectMesh(calls, 58, kMeshGrid, [](TPoint3D& R, double u, double v) {
    netjoin::SurfacePoint(netjoin::SecondNet(), R, u, v);
  });

  weavejoin::ReadParameters();
  const auto woven = Draw(weavejoin::kModule, -3, 3, -2);
  weavejoin::ReadParameters();
  ExpectMesh(woven, 0, kMeshGrid, weavejoin::SurfacePoint);
  weavejoin::ShiftToSecondPatch();
  ExpectMesh(woven, 42, kMeshGrid, weavejoin::SurfacePoint);
}

// EvaluateMesh, which the benchmarks time, is the draw path's evaluation too.
TEST(MeshIdentityTest, EvaluateMeshGivesTheReferencePoints) {
  struct Case {
    const char* name;
    void (*read)();
    std::vector<TPoint3D> (*evaluate)();
    void (*reference)(TPoint3D&, double, double);
    ParameterGrid grid;
  };
  const Case cases[] = {
      {"fournet", fournet::ReadParameters, fournet::EvaluateMesh, fournet::SurfacePoint, kMeshGrid},
      {"anynet", anynet::ReadParameters, anynet::EvaluateMesh, anynet::SurfacePoint, kMeshGrid},
      {"massnet",
       [] {
         WeightSpinValues weights;
         for (auto& row : weights) row.fill(100);
         weights[0][2] = 250;
         massnet::ReadWeights(weights);
         massnet::ReadParameters();
       },
       massnet::EvaluateMesh, massnet::SurfacePoint, kMeshGrid},
      {"tangentgrid", tangentgrid::ReadParameters, tangentgrid::EvaluateMesh,
       tangentgrid::SurfacePoint, kMeshGrid},
      {"cornerweave", cornerweave::ReadParameters, cornerweave::EvaluateMesh,
       cornerweave::SurfacePoint, kMeshGrid},
      {"weavejoin", weavejoin::ReadParameters, weavejoin::EvaluateMesh, weavejoin::SurfacePoint,
       kMeshGrid},
      {"edgeweave", edgeweave::ReadParameters, edgeweave::EvaluateMesh, edgeweave::SurfacePoint,
       ParameterGrid{0.02, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.read();
    const std::vector<TPoint3D> mesh = c.evaluate();
    const std::vector<double> t = GridValues(c.grid, kPointArraySize);
    ASSERT_EQ(mesh.size(), t.size() * t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
      for (std::size_t j = 0; j < t.size(); ++j) {
        TPoint3D want;
        c.reference(want, t[i], t[j]);
        ASSERT_TRUE(SameBits(mesh[i * t.size() + j], want)) << i << "," << j;
      }
  }
  netjoin::ReadParameters();
  const std::vector<TPoint3D> second = netjoin::EvaluateMesh(netjoin::SecondNet());
  TPoint3D want;
  netjoin::SurfacePoint(netjoin::SecondNet(), want, 0.05, 0.1);
  EXPECT_TRUE(SameBits(second[1 * 21 + 2], want));
}

// A view change draws the mesh the last picture evaluated; a Start must not
// keep it. Run alone (as ctest runs each test), the first picture has the
// corners at zero, as before the first Start.
TEST(MeshIdentityTest, BoundaryCurvePatchBeforeAndAfterStart) {
  const ParameterGrid grid{0.02, true};
  ExpectMesh(Draw(edgeweave::kModule, -1, 1, -1), 0, grid, edgeweave::SurfacePoint);
  edgeweave::ReadParameters();
  ExpectMesh(Draw(edgeweave::kModule, -1, 1, -1), 0, grid, edgeweave::SurfacePoint);
  ExpectMesh(Draw(edgeweave::kModule, -1, 1, -1), 0, grid, edgeweave::SurfacePoint);
}

}  // namespace
