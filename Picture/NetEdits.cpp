#include "NetEdits.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ReadableNumber.h"
#include "surfaces/DegreeElevation.h"
#include "surfaces/ShortestText.h"
#include "surfaces/SplitOverlay.h"
#include "surfaces/SurfaceModule.h"

bool CanSplit(const SurfaceModule& module) { return module.bezier_patches; }

bool CanRaiseDegree(const SurfaceModule& module) { return module.bezier_patches && module.any_degree; }

std::string_view SplitOverlay(bool along_u) { return along_u ? kSplitUOverlay : kSplitVOverlay; }

DegreeRaised RaiseDegree(const SurfaceModule& module, const SurfaceState& state, bool along_u) {
  if (!CanRaiseDegree(module) || state.data.empty())
    return {std::nullopt, "This program's net has a fixed degree: it cannot be raised.", 0};
  const PointGrid& net = state.data[0];
  const int count = along_u ? net.rows : net.columns;
  const char* const parameter = along_u ? "u" : "v";
  const char* const lines = along_u ? "rows" : "columns";
  if (count >= kMaxDegree + 1)
    return {std::nullopt,
            "The net has " + std::to_string(count) + " " + lines + ", the most it may have: the degree in " +
                parameter + " stays " + std::to_string(count - 1) + ".",
            0};
  SurfaceState raised = state;
  raised.data[0] = ElevatedNet(net, along_u);
  const std::vector<TPoint3D> before = module.patches[0].EvaluateMesh(state);
  const std::vector<TPoint3D> after = module.patches[0].EvaluateMesh(raised);
  double distance = 0, largest = 0;
  for (std::size_t k = 0; k < before.size() && k < after.size(); ++k) {
    distance = std::max(distance, Length(Minus(after[k], before[k])));
    largest = std::max({largest, std::fabs(before[k].x), std::fabs(before[k].y), std::fabs(before[k].z)});
  }
  std::string text = "Degree in " + std::string(parameter) + " raised from " + std::to_string(count - 1) +
                     " to " + std::to_string(count) + ": the net has " + std::to_string(count + 1) + " " +
                     lines + ". The surface is the same: the largest distance between the two on the "
                     "mesh grid is " + ReadableNumber(distance, largest);
  if (distance != 0) text += " (" + ShortestText(distance) + ", rounding)";
  text += ".";
  return {std::move(raised.data), std::move(text), distance};
}
