#pragma once

#include <optional>

#include "Picture.h"
#include "surfaces/DataHandles.h"

struct SurfaceModule;

// A control point taken by hand, the rule both faces follow: a press within
// kPickRadius pixels of one of the data's points (a net point, a corner, a
// tangent's tip) takes it, and a motion of the pointer from the press moves
// it in the plane through it parallel to the picture plane, or along z alone,
// typed at the picture's resolution as a typed cell is read. The press's
// picture and data stay the reference of every motion, so a drag that comes
// back to where it began gives the data back.
class HandleDrag {
 public:
  static constexpr int kPickRadius = 8;  // pixels

  // Whether a press may take a point at all: the picture shows the points
  // (the program draws them, or the net points' overlay is on).
  static bool Takable(const SurfaceModule& module, bool net_points_overlay_on);

  // A press at a pixel of `shown`, the picture of `state`: the handle
  // within kPickRadius is taken (its cell answered); none, and nothing
  // held, where none is that near.
  std::optional<DataCell> Press(const SurfaceModule& module, const SurfaceState& state,
                                const PictureView& shown, PixelPos pixel);
  bool Held() const { return held_.has_value(); }
  // The cell held; only while Held().
  DataCell Cell() const { return held_->cell; }
  // The press's data with the held point moved by (dx, dy) pixels from the
  // press (along z alone if asked); none where the picture's mapping gives
  // the motion no place, or nothing is held.
  std::optional<SurfaceData> Moved(int dx, int dy, bool along_z) const;
  void Release() { held_.reset(); }

 private:
  std::optional<DataHandle> held_;
  PictureView press_view_;
  SurfaceData press_data_;
};
