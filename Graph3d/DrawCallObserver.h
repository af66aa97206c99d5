#pragma once

#include <vector>

#include "Color.h"
#include "Point3D.h"

// One drawing call as a surface module made it: the operation's name, its
// colour, the pen width it drew with (1 for raster lines), its 3-D points, and
// the part of the picture it belongs to ("net", "mesh", ...), as the module
// named it, and which naming of a part it follows: a picture of two patches
// names its mesh twice, and the two meshes are two parts.
struct DrawCall {
  const char* operation = "";
  Rgb color;
  int pen_width = 1;
  std::vector<TPoint3D> points;
  const char* group = "";
  int part = 0;  // counts the engine's SetCallGroup calls
};

// Told of every DrawSegment, DrawPolyline, PenSegment and PenPolyline call
// before it draws.
class DrawCallObserver {
 public:
  virtual ~DrawCallObserver() = default;
  virtual void OnDrawCall(const DrawCall& call) = 0;
};

// Keeps every call, in order.
class CallRecorder : public DrawCallObserver {
 public:
  void OnDrawCall(const DrawCall& call) override { calls_.push_back(call); }
  const std::vector<DrawCall>& Calls() const { return calls_; }
  std::vector<DrawCall> TakeCalls() { return std::move(calls_); }
  // Forgets the calls so far (their lines were painted over).
  void Clear() { calls_.clear(); }

 private:
  std::vector<DrawCall> calls_;
};
