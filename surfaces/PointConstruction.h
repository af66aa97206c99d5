#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Graph3d/Point3D.h"

struct SurfaceModule;
struct SurfaceState;

// How a patch point is built from its data, step by step, as values: what a
// lecture draws on the board at one (u, v).
//
// Labels: the data's points keep their probe names ("P[i][j]"); a point made
// after r steps along u and s along v is "P(r,s)[i][j]", i its row and j its
// column. De Casteljau's points of level r are numbered from 0, de Boor's
// from r, as the two schemes are written.

// Which parameter a tensor scheme runs along first.
enum class ConstructOrder { kUFirst, kVFirst };

struct ConstructedPoint {
  std::string label;
  TPoint3D point;     // a rational scheme's point projected: (w P) / w
  double weight = 1;  // its weight w (a rational scheme's only)
};

// One step of the scheme: the points it makes, and the polygons through them
// that the next step cuts (indices into points).
struct ConstructionStep {
  std::string title;
  std::vector<ConstructedPoint> points;
  std::vector<std::vector<std::size_t>> chains;
};

struct PointConstruction {
  std::string scheme;  // "de Casteljau", "rational de Casteljau", "de Boor", "Coons"
  std::string note;    // what the first step's points are, where they are not the data
  bool weighted = false;
  std::vector<ConstructionStep> steps;  // the first is the data the scheme starts from
  TPoint3D point;                       // the last step's point
  TPoint3D probe_point;                 // the probe's S at the same (u, v)
  TPoint3D difference;                  // point - probe_point
};

// The two curve schemes a tensor construction runs along each parameter.
enum class CurveScheme {
  kDeCasteljau,  // a Bezier polygon of any count: repeated linear interpolation at t
  kDeBoor,       // one span of the uniform cubic B-spline of 4 points, knots 0..7, t in [3, 4]
};

// A net of any R x C (rows blended by u), with a weight a point for a
// rational patch (weights empty: polynomial), cut by the scheme along u on
// every column and then along v (or v first). prefix names its points.
struct SchemeNet {
  std::size_t rows = 0, columns = 0;
  std::vector<TPoint3D> points;  // [i * columns + j]
  std::vector<double> weights;   // empty, or one a point
};
PointConstruction TensorConstruction(const SchemeNet& net, CurveScheme scheme, const std::string& prefix,
                                     double u, double v, ConstructOrder order);

// Where a construction is asked for: the patch (0 or 1), (u, v), the order.
struct ConstructSpot {
  int patch = 0;
  double u = 0, v = 0;
  ConstructOrder order = ConstructOrder::kUFirst;
};

// What the construction overlay draws: the construction at the spot, its
// steps from the first through `level` (nothing: all of them), and the trail
// a sweep left, the points of the spot's patch at each (u, v) in turn.
struct ConstructionShown {
  ConstructSpot spot;
  std::optional<std::size_t> level;
  std::vector<std::pair<double, double>> trail;
};

inline bool operator==(const ConstructSpot& a, const ConstructSpot& b) {
  return a.patch == b.patch && a.u == b.u && a.v == b.v && a.order == b.order;
}
inline bool operator==(const ConstructionShown& a, const ConstructionShown& b) {
  return a.spot == b.spot && a.level == b.level && a.trail == b.trail;
}

// Sets the probe's S and the difference to it.
void CompareWithProbe(PointConstruction& construction, const TPoint3D& probe_point);

// The construction of the module's patch (0 or 1) at (u, v), with the probe's
// S and the difference filled in. Throws FloatFault where the probe would.
PointConstruction ConstructPointAt(const SurfaceModule& module, const SurfaceState& state, int patch,
                                   double u, double v, ConstructOrder order);
