#include "LabelSpread.h"

#include <cstdint>

#include "Graph3d/ViewImageSize.h"

namespace {

constexpr int kLine = kLabelAscent + kLabelDescent;
constexpr int kNearLines = 3;   // the farthest a label moves up or down to a free spot
constexpr int kMirrorGap = 8;   // a label drawn 4 pixels right of its point, mirrored: 4 left

bool Inside(const LabelBox& box) {
  return box.left >= 0 && box.top >= 0 && box.right <= kViewImageWidth && box.bottom <= kViewImageHeight;
}

bool Free(const LabelBox& box, const std::vector<LabelBox>& placed) {
  for (const LabelBox& other : placed)
    if (box.Meets(other)) return false;
  return true;
}

LabelBox Moved(LabelBox box, long long dx, long long dy) {
  return {box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
}

// The nearest free spot among the near ones, as a move; none: {0, 0}
// with found false.
struct Move {
  long long dx = 0, dy = 0;
  bool found = false;
};

Move NearFreeSpot(const LabelBox& box, const std::vector<LabelBox>& placed) {
  const bool inside = Inside(box);
  const long long mirrored = -(box.right - box.left) - kMirrorGap;
  for (int lines = 0; lines <= kNearLines; ++lines)
    for (long long dx : {0LL, mirrored})
      for (int sign : {1, -1}) {
        if (lines == 0 && sign < 0) continue;
        const long long dy = sign * lines * kLine;
        const LabelBox candidate = Moved(box, dx, dy);
        if ((!inside || Inside(candidate)) && Free(candidate, placed)) return {dx, dy, true};
      }
  return {};
}

}  // namespace

LabelBox BoxOf(const PictureLabel& label) {
  return {label.at.x, static_cast<long long>(label.at.y) - kLabelAscent,
          label.at.x + static_cast<long long>(label.text.size()) * kLabelCharWidth,
          static_cast<long long>(label.at.y) + kLabelDescent};
}

std::vector<PictureLabel> SpreadLabels(std::vector<PictureLabel> labels) {
  std::vector<LabelBox> placed;
  for (PictureLabel& label : labels) {
    const Move near = NearFreeSpot(BoxOf(label), placed);
    const bool fits = near.found && label.at.x + near.dx >= INT32_MIN &&
                      label.at.y + near.dy >= INT32_MIN && label.at.y + near.dy <= INT32_MAX;
    if (fits) {
      label.at.x = static_cast<std::int32_t>(label.at.x + near.dx);
      label.at.y = static_cast<std::int32_t>(label.at.y + near.dy);
    } else {
      // Each step clears the box it met; at most one step a label placed.
      for (std::size_t step = 0; step <= placed.size(); ++step) {
        if (Free(BoxOf(label), placed) || label.at.y > INT32_MAX - kLine) break;
        label.at.y += kLine;
      }
    }
    placed.push_back(BoxOf(label));
  }
  return labels;
}
