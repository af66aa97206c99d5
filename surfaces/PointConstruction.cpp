#include "PointConstruction.h"

#include <stdexcept>

#include "SurfaceModule.h"

namespace {

// A point and its weight; a polynomial scheme's weight stays 1, untouched,
// so that its points are not divided by a rounded 1.
struct Homogeneous {
  TPoint3D wp;
  double w = 1;
};

Homogeneous Between(const Homogeneous& a, const Homogeneous& b, double t, bool weighted) {
  const double s = 1 - t;
  return {{s * a.wp.x + t * b.wp.x, s * a.wp.y + t * b.wp.y, s * a.wp.z + t * b.wp.z},
          weighted ? s * a.w + t * b.w : 1.0};
}

// The ratio of the new point of level r (1..) and index g between the old
// points g - 1 and g (de Boor) or g and g + 1 (de Casteljau).
double Ratio(CurveScheme scheme, int r, int g, double t) {
  if (scheme == CurveScheme::kDeCasteljau) return t;
  // (x - t_g) / (t_{g+4-r} - t_g) with x = 3 + t on the knots 0..7.
  return (3 + t - g) / (4 - r);
}

class Grid {
 public:
  Grid(const SchemeNet& net, CurveScheme scheme, std::string prefix)
      : rows_(net.rows), columns_(net.columns), scheme_(scheme), prefix_(std::move(prefix)),
        weighted_(!net.weights.empty()), data_(net.points) {
    if (net.points.size() != rows_ * columns_ || (weighted_ && net.weights.size() != net.points.size()))
      throw std::invalid_argument("a construction's net has the wrong size");
    if (scheme == CurveScheme::kDeBoor && (rows_ != 4 || columns_ != 4))
      throw std::invalid_argument("de Boor's scheme here is one span of a 4 x 4 net");
    for (std::size_t k = 0; k < net.points.size(); ++k) {
      const double w = weighted_ ? net.weights[k] : 1.0;
      at_.push_back({weighted_ ? Times(w, net.points[k]) : net.points[k], w});
    }
  }

  bool CanCut(bool along_u) const { return (along_u ? rows_ : columns_) > 1; }

  // One level along u (on every column) or along v (on every row).
  void Cut(bool along_u, double t) {
    const std::size_t rows = along_u ? rows_ - 1 : rows_, columns = along_u ? columns_ : columns_ - 1;
    int& level = along_u ? level_u_ : level_v_;
    ++level;
    const int first = scheme_ == CurveScheme::kDeBoor ? level : 0;
    std::vector<Homogeneous> next;
    for (std::size_t i = 0; i < rows; ++i)
      for (std::size_t j = 0; j < columns; ++j) {
        const std::size_t k = along_u ? i : j;
        const double a = Ratio(scheme_, level, first + int(k), t);
        const Homogeneous& p = at_[i * columns_ + j];
        const Homogeneous& q = along_u ? at_[(i + 1) * columns_ + j] : at_[i * columns_ + j + 1];
        next.push_back(Between(p, q, a, weighted_));
      }
    at_ = std::move(next);
    rows_ = rows;
    columns_ = columns;
  }

  // The points as they stand, the polygons along the direction cut next.
  ConstructionStep Step(const std::string& title, bool chains_along_u) const {
    ConstructionStep step{title, {}, {}};
    const bool de_boor = scheme_ == CurveScheme::kDeBoor;
    const int i0 = de_boor ? level_u_ : 0, j0 = de_boor ? level_v_ : 0;
    const std::string level =
        level_u_ || level_v_ ? "(" + std::to_string(level_u_) + "," + std::to_string(level_v_) + ")" : "";
    for (std::size_t i = 0; i < rows_; ++i)
      for (std::size_t j = 0; j < columns_; ++j) {
        const Homogeneous& h = at_[i * columns_ + j];
        // The data as given, a point of weight 0 too; a made point projected.
        const bool data = !level_u_ && !level_v_;
        const TPoint3D point = data ? data_[i * columns_ + j] : weighted_ ? Times(1 / h.w, h.wp) : h.wp;
        step.points.push_back({prefix_ + level + "[" + std::to_string(i0 + int(i)) + "][" +
                                   std::to_string(j0 + int(j)) + "]",
                               point, h.w});
      }
    const std::size_t count = chains_along_u ? columns_ : rows_, length = chains_along_u ? rows_ : columns_;
    if (length > 1)
      for (std::size_t c = 0; c < count; ++c) {
        std::vector<std::size_t> chain;
        for (std::size_t k = 0; k < length; ++k)
          chain.push_back(chains_along_u ? k * columns_ + c : c * columns_ + k);
        step.chains.push_back(std::move(chain));
      }
    return step;
  }

  bool weighted() const { return weighted_; }

 private:
  std::size_t rows_, columns_;
  CurveScheme scheme_;
  std::string prefix_;
  bool weighted_;
  std::vector<TPoint3D> data_;
  int level_u_ = 0, level_v_ = 0;
  std::vector<Homogeneous> at_;
};

}  // namespace

PointConstruction TensorConstruction(const SchemeNet& net, CurveScheme scheme, const std::string& prefix,
                                     double u, double v, ConstructOrder order) {
  Grid grid(net, scheme, prefix);
  PointConstruction construction;
  construction.weighted = grid.weighted();
  construction.scheme = scheme == CurveScheme::kDeBoor ? "de Boor"
                        : grid.weighted()              ? "rational de Casteljau"
                                                       : "de Casteljau";
  const bool u_first = order == ConstructOrder::kUFirst;
  // The polygons drawn are those the next step cuts: the first direction's
  // until it is done, then the other's.
  const auto chains_along_u = [&] { return u_first ? grid.CanCut(true) : !grid.CanCut(false); };
  construction.steps.push_back(grid.Step("net", chains_along_u()));
  for (const bool along_u : {u_first, !u_first}) {
    const std::string name = along_u ? "along u" : "along v";
    for (int level = 1; grid.CanCut(along_u); ++level) {
      grid.Cut(along_u, along_u ? u : v);
      construction.steps.push_back(grid.Step(name + ", level " + std::to_string(level), chains_along_u()));
    }
  }
  construction.point = construction.steps.back().points.front().point;
  return construction;
}

PointConstruction ConstructPointAt(const SurfaceModule& module, const SurfaceState& state, int patch,
                                   double u, double v, ConstructOrder order) {
  if (!module.ConstructPoint || patch < 0 || patch >= module.patch_count)
    throw std::invalid_argument("no construction for this patch");
  PointConstruction construction = module.ConstructPoint(state, patch, u, v, order);
  CompareWithProbe(construction, module.patches[std::size_t(patch)].Probe(state, u, v).point);
  return construction;
}

void CompareWithProbe(PointConstruction& construction, const TPoint3D& probe_point) {
  construction.probe_point = probe_point;
  construction.difference = Minus(construction.point, probe_point);
}
