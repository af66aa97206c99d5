#include "LabelSpread.h"

#include <cstdint>

namespace {

struct Box {
  int left, top, right, bottom;  // right and bottom outside
  bool Meets(const Box& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

Box BoxOf(const PictureLabel& label) {
  return {label.at.x, label.at.y - kLabelAscent, label.at.x + int(label.text.size()) * kLabelCharWidth,
          label.at.y + kLabelDescent};
}

}  // namespace

std::vector<PictureLabel> SpreadLabels(std::vector<PictureLabel> labels) {
  constexpr int kLine = kLabelAscent + kLabelDescent;
  std::vector<Box> placed;
  for (PictureLabel& label : labels) {
    // Each step clears the box it met; at most one step a label placed.
    for (std::size_t step = 0; step <= placed.size(); ++step) {
      const Box box = BoxOf(label);
      bool meets = false;
      for (const Box& other : placed) meets = meets || box.Meets(other);
      if (!meets || label.at.y > INT32_MAX - kLine) break;
      label.at.y += kLine;
    }
    placed.push_back(BoxOf(label));
  }
  return labels;
}
