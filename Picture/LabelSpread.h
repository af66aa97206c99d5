#pragma once

#include <vector>

#include "Graph3d/PictureLabel.h"

// The room a label's text takes in the view, at most (the labels' 11-pixel
// sans-serif font): pixels a character, above and below the baseline.
inline constexpr int kLabelCharWidth = 7, kLabelAscent = 11, kLabelDescent = 3;

// The labels, each moved down by whole lines, in order, until it covers no
// label before it: close points keep their labels readable. Labels that do
// not meet stay where they are.
std::vector<PictureLabel> SpreadLabels(std::vector<PictureLabel> labels);
