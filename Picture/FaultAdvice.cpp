#include "FaultAdvice.h"

#include <cmath>

#include "Graph3d/FloatFault.h"
#include "surfaces/ShortestText.h"

namespace {

// Beyond this a coordinate's products overflow within the surface's sums.
constexpr double kHugeValue = 1e150;

bool HasHugeValue(const SurfaceData& data) {
  for (const PointGrid& grid : data)
    for (const TPoint3D& p : grid.points)
      for (double value : {p.x, p.y, p.z})
        if (!(std::fabs(value) < kHugeValue)) return true;
  return false;
}

bool HasHugeEdge(const ViewState& view) {
  for (double value : {view.x1, view.x2, view.y1})
    if (!(std::fabs(value) < kHugeValue)) return true;
  return false;
}

// The first weight spin edit at a corner that reads 0 or less, as "m03".
std::string ZeroCornerWeight(const SurfaceState& state) {
  for (int i : {0, 3})
    for (int j : {0, 3})
      if (state.weights[i][j] <= 0) {
        // Appended, not "m" + ...: GCC 12 warns of an overlap in that form.
        std::string name = "m";
        return name.append(std::to_string(i)).append(std::to_string(j));
      }
  return {};
}

std::string DivisionAdvice(const ProgramRecord& program, const SurfaceState& state,
                           const ViewState& view, bool started) {
  // Before the first Start the window is as the program began, 0 wide, unless
  // the program read the panel itself (massnet and weavejoin on every change)
  // or an edit was left.
  if (!started && view.x1 == 0 && view.x2 == 0)
    return "Nothing has been read yet, so the window is 0 wide: press Start first, then "
           "change the angles.";
  if (view.x1 == view.x2)
    return "The window's left and right edges are equal (x1 = x2 = " + ShortestText(view.x1) +
           "): make x2 larger than x1, then press Start.";
  if (view.alfa == 0 || view.beta == 0)
    return "An angle of 0 looks along an axis, which the axonometry cannot draw: type an angle "
           "from 1 to 89.";
  if (program.module.weighted) {
    const std::string corner = ZeroCornerWeight(state);
    if (!corner.empty())
      return "The weight " + corner + " at a corner is 0, so the surface's denominator is 0 "
             "there: give it a weight above 0.";
    return "The weights make the surface's denominator 0 somewhere: raise the weights of 0 "
           "(or below), then the picture is drawn again.";
  }
  return "A value of the data divides by zero: look for repeated points in the data editor "
         "(Ctrl+E), then press Start.";
}

// How the view fits the picture: its F key, or, with the view window
// closed, where to bring it back first.
std::string FitInTheView(bool view_shown) {
  return view_shown ? "press F in the view to fit it"
                    : "show the view window again (the right button on the panel's ground: Show view "
                      "window) and press F there to fit it";
}

std::string LargeValueAdvice(const SurfaceState& state, const ViewState& view, bool view_shown) {
  if (HasHugeValue(state.data))
    return "A value in the data is too large to compute with (such as 1e308): type a smaller "
           "one in the data editor (Ctrl+E), then press Start.";
  if (HasHugeEdge(view))
    return "A window edge is too large to compute with: type edges nearer the surface, or " +
           FitInTheView(view_shown) + ".";
  return "A point falls too far outside the picture: the window is too small or too far from "
         "the surface; " + FitInTheView(view_shown) + ", or type wider edges.";
}

}  // namespace

std::string FaultAdvice(const std::string& fault, const ProgramRecord& program,
                        const SurfaceState& state, const ViewState& view, bool started, bool view_shown) {
  if (fault == kDivisionByZeroText) return DivisionAdvice(program, state, view, started);
  if (fault == kOverflowText || fault == kInvalidOperationText) return LargeValueAdvice(state, view, view_shown);
  return "Press Start to draw afresh.";
}
