#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "Picture.h"
#include "surfaces/DataHandles.h"

// A control point taken by hand: which one a pixel picks, where a motion of
// the pointer puts it, and its mark in the picture. The motion is undone
// through the picture's own mapping, so the point stays under the pointer.

// The model moves that shift a point's pixel one column right and one row
// down, within the plane through the point parallel to the picture plane
// (the plane the projection's direction is normal to).
struct PixelSteps {
  TPoint3D right, down;
};
PixelSteps PixelStepsOf(const TAxonMatrix& matrix, double scale_x, double scale_y);

// The point moved by (dx, dy) pixels in the plane through it parallel to the
// picture plane; none where the picture has no usable mapping.
std::optional<TPoint3D> MovedInPicturePlane(const PictureView& view, const TPoint3D& from,
                                            double dx, double dy);

// The point moved along z alone, by the part of (dx, dy) along the z axis's
// image; none where that image is a point or the mapping is not usable.
std::optional<TPoint3D> MovedAlongZ(const PictureView& view, const TPoint3D& from, double dx,
                                    double dy);

// The handle whose pixel is nearest the given one, within radius pixels (the
// first wins a tie); none if none is.
std::optional<std::size_t> NearestHandle(const PictureView& view,
                                         const std::vector<DataHandle>& handles, PixelPos pixel,
                                         int radius);

// How many decimals a coordinate needs to say where a pixel of the picture
// is: a step of 10^-decimals is no wider than a pixel (0 to 15).
int PixelDecimals(const PictureView& view);

// The mark of a picked handle: a square around it in the picture plane.
void DrawHandleMark(TDraw3D& view, const TPoint3D& at);
