#pragma once

#include <vector>

#include "Graph3d/PictureLabel.h"

// The room a label's text takes in the view, at most (the labels' 11-pixel
// sans-serif font): pixels a character, above and below the baseline.
inline constexpr int kLabelCharWidth = 9, kLabelAscent = 11, kLabelDescent = 3;

// The pixels a label's text may cover: right and bottom outside.
struct LabelBox {
  long long left, top, right, bottom;
  bool Meets(const LabelBox& other) const {
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};
LabelBox BoxOf(const PictureLabel& label);

// The labels, each moved in order to the nearest free spot that covers no
// label before it: a line down or up, or mirrored to the left of its point,
// then by more lines, up to a few; where none is free (or the image has no
// room), down by whole lines until it is. Close points keep their labels
// readable and near them; labels that do not meet stay where they are.
std::vector<PictureLabel> SpreadLabels(std::vector<PictureLabel> labels);
