#include "CurvatureComb.h"

#include <algorithm>

#include "Graph3d/Vector3D.h"
#include "surfaces/Probe.h"

namespace {

constexpr double kLongestSpike = 0.25;  // of the curve's length

// The curve's point, first and second derivative at the sample's parameter.
struct CurvePoint {
  TPoint3D point, d1, d2;
};

CurvePoint OnCurve(const JetSource& source, const IsoCurve& curve, double t) {
  const SurfaceJet jet = curve.along_u ? source.jet(curve.patch, t, curve.at)
                                       : source.jet(curve.patch, curve.at, t);
  return curve.along_u ? CurvePoint{jet.point, jet.du, jet.duu} : CurvePoint{jet.point, jet.dv, jet.dvv};
}

// Spikes of the vectors at the points, scaled so that the longest is `longest`.
void Spikes(const std::vector<TPoint3D>& points, const std::vector<TPoint3D>& vectors,
            double scale, CurvatureComb& comb) {
  comb.bases = points;
  comb.tips.clear();
  for (std::size_t i = 0; i < points.size(); ++i)
    comb.tips.push_back(Minus(points[i], Times(scale, vectors[i])));
}

double LargestLength(const std::vector<TPoint3D>& vectors) {
  double largest = 0;
  for (const TPoint3D& v : vectors) largest = std::max(largest, Length(v));
  return largest;
}

double PolylineLength(const std::vector<TPoint3D>& points) {
  double length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += Length(Minus(points[i], points[i - 1]));
  return length;
}

}  // namespace

TPoint3D CurvatureVector(const TPoint3D& d1, const TPoint3D& d2) {
  const double speed2 = VecDot(d1, d1);
  if (!(speed2 > 0)) return {};
  return Times(1 / speed2, Minus(d2, Times(VecDot(d2, d1) / speed2, d1)));
}

CurvatureComb IsoCurveComb(const JetSource& source, const IsoCurve& curve) {
  std::vector<TPoint3D> points, vectors;
  for (int i = 0; i < kCombSamples; ++i) {
    const CurvePoint c = OnCurve(source, curve, double(i) / (kCombSamples - 1));
    points.push_back(c.point);
    vectors.push_back(CurvatureVector(c.d1, c.d2));
  }
  const double largest = LargestLength(vectors);
  CurvatureComb comb;
  Spikes(points, vectors, largest > 0 ? kLongestSpike * PolylineLength(points) / largest : 0, comb);
  return comb;
}

SeamCombs SeamCurvatureCombs(const JetSource& source) {
  std::vector<TPoint3D> first_points, second_points, first_vectors, second_vectors;
  for (int i = 0; i < kCombSamples; ++i) {
    const double t = double(i) / (kCombSamples - 1);
    const SurfaceJet first = source.jet(0, 1, t), second = source.jet(1, 0, t);
    first_points.push_back(first.point);
    second_points.push_back(second.point);
    first_vectors.push_back(CurvatureVector(first.du, first.duu));
    second_vectors.push_back(CurvatureVector(second.du, second.duu));
  }
  const double largest = std::max(LargestLength(first_vectors), LargestLength(second_vectors));
  const double scale = largest > 0 ? kLongestSpike * PolylineLength(first_points) / largest : 0;
  SeamCombs combs;
  Spikes(first_points, first_vectors, scale, combs.first);
  Spikes(second_points, second_vectors, scale, combs.second);
  return combs;
}
