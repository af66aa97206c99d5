#pragma once

#include <string>

#include "Picture.h"

// The picture as vector graphics: every raster line (1 pixel wide, dropped
// where an end lies outside the image, as the raster drops it) and every pen
// line (its pen's width, round caps, clipped by the view box), in drawing
// order and image pixel coordinates, in a 500 x 505 view box; then the
// overlays' labels as text; a shading given goes under the lines as an
// embedded PNG image. Without Qt: the desktop and the page write the same
// bytes.
std::string PictureSvg(const std::vector<DrawCall>& calls, const PictureView& view,
                       const std::vector<PictureLabel>& labels, const Raster* shading = nullptr);
