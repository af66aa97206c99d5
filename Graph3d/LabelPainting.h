#pragma once

#include <QPainter>

#include <vector>

#include "PictureLabel.h"

// Paints the labels in their colours, each starting at its pixel, in a small
// sans-serif font. Nothing at all for no labels.
void PaintLabels(QPainter& painter, const std::vector<PictureLabel>& labels);
