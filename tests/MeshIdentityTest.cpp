// The draw path evaluates each mesh once, with cached basis values; its points
// must be those of the term-by-term patch point, to the last bit.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Picture/NumberText.h"
#include "ProgramPrinter.h"
#include "StartData.h"
#include "RecordingView.h"

namespace {

using PointFn = std::function<void(TPoint3D&, double, double)>;

bool SameBits(const TPoint3D& a, const TPoint3D& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The mesh of one patch: both families of the grid's curves, from first_call on.
void ExpectMesh(const std::vector<DrawCall>& calls, std::size_t first_call,
                const ParameterGrid& grid, const PointFn& reference) {
  const std::vector<double> t = GridValues(grid, kPointArraySize);
  const std::size_t count = t.size();
  ASSERT_GE(calls.size(), first_call + 2 * count);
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
      }
    }
}

// The picture's mesh calls, in order.
std::vector<DrawCall> Draw(const ProgramRecord& program, const SurfaceState& state) {
  RecordingView recording(TextToFloat(program.settings.edit_x1),
                          TextToFloat(program.settings.edit_x2),
                          TextToFloat(program.settings.edit_y1));
  program.module.DrawSurface(recording.view, state, program.settings.alfa, program.settings.beta);
  std::vector<DrawCall> mesh;
  for (const DrawCall& call : recording.Calls())
    if (std::string(call.group) == "mesh") mesh.push_back(call);
  return mesh;
}

class MeshIdentityTest : public testing::TestWithParam<ProgramRecord> {};

TEST_P(MeshIdentityTest, DrawnMeshesAreTheReferencePoints) {
  const SurfaceModule& module = GetParam().module;
  const SurfaceState state = StartState(module);
  const std::vector<DrawCall> mesh = Draw(GetParam(), state);
  const std::size_t count = GridValues(module.mesh_grid, kPointArraySize).size();
  ASSERT_EQ(mesh.size(), 2 * count * module.patch_count);
  for (int patch = 0; patch < module.patch_count; ++patch) {
    SCOPED_TRACE(patch);
    ExpectMesh(mesh, 2 * count * patch, module.mesh_grid, [&](TPoint3D& R, double u, double v) {
      module.patches[patch].SurfacePoint(state, R, u, v);
    });
  }
}

// EvaluateMesh, which the benchmarks time, is the draw path's evaluation too.
TEST_P(MeshIdentityTest, EvaluateMeshGivesTheReferencePoints) {
  const SurfaceModule& module = GetParam().module;
  const SurfaceState state = StartState(module);
  const std::vector<double> t = GridValues(module.mesh_grid, kPointArraySize);
  for (int patch = 0; patch < module.patch_count; ++patch) {
    SCOPED_TRACE(patch);
    const PatchEvaluator& evaluator = module.patches[patch];
    const std::vector<TPoint3D> mesh = evaluator.EvaluateMesh(state);
    ASSERT_EQ(mesh.size(), t.size() * t.size());
    for (std::size_t i = 0; i < t.size(); ++i)
      for (std::size_t j = 0; j < t.size(); ++j) {
        TPoint3D want;
        evaluator.SurfacePoint(state, want, t[i], t[j]);
        ASSERT_TRUE(SameBits(mesh[i * t.size() + j], want)) << i << "," << j;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, MeshIdentityTest, testing::ValuesIn(AllPrograms()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
