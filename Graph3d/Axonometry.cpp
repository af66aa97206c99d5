#include "Axonometry.h"
#include "Extended.h"

#include <utility>

#include "FloatFault.h"
#include "RoundedTrig.h"
#include "Vector3D.h"

namespace {

constexpr Extended kPi{3.141592653589793238462643383279502884L};
constexpr Extended kOneOver180{1.0L / 180.0L};
constexpr double kQuarterTurn = 90;
constexpr double kThreeQuarterTurns = 270;

// cos of the angle between P and Q: the dot product divided by |P|, then by |Q|.
double Cosine(const TPoint3D& P, const TPoint3D& Q) {
  return CheckedDivide(CheckedDivide(VecDot(P, Q), VecLength(P)), VecLength(Q));
}

TPoint3D ViewDirection(double a, double b) {
  return TPoint3D{ViewCos(a) * ViewCos(b), ViewSin(a) * ViewCos(b), ViewSin(b)};
}

// Where the desktop's C library has always rounded the sine of one of the
// view's angles the other way (297 and 351 degrees, a hair from a tie), its
// value stays, so that no view drawn so far changes.
struct LibraryValue {
  double radians, sine;
};
constexpr LibraryValue kLibrarySines[] = {
    {0x1.4bc08f251d867p+2, -0x1.c83201d3d2c6ep-1},
    {0x1.88121d88f4591p+2, -0x1.4060b67a8537ep-3},
};

}  // namespace

double ViewSin(double radians) {
  for (const LibraryValue& kept : kLibrarySines)
    if (radians == kept.radians) return kept.sine;
  return RoundedSin(radians);
}

double ViewCos(double radians) { return RoundedCos(radians); }

double DegreesToRadians(double angle) {
  return static_cast<double>((kPi * static_cast<Extended>(angle)) * kOneOver180);
}

Axonometry ComputeAxonometry(double A, double B) {
  // 1. The construction works on an angle of at most 90 (two reductions at most).
  double reduced = A;
  if (reduced > kQuarterTurn) reduced -= kQuarterTurn;
  if (reduced > kQuarterTurn) reduced -= kQuarterTurn;
  const double a = DegreesToRadians(reduced);
  const double b = DegreesToRadians(B);

  // 2. The picture plane v . P = 1 and its trace points on the axes.
  Axonometry result;
  const TPoint3D v = ViewDirection(a, b);
  result.view_dir = v;
  const TPoint3D origin{};
  const TPoint3D trace_x{CheckedDivide(1, v.x), 0, 0};
  const TPoint3D trace_y{0, CheckedDivide(1, v.y), 0};
  const TPoint3D trace_z{0, 0, CheckedDivide(1, v.z)};

  // 3. Angles between the axis images at v, and the axes' foreshortenings.
  const double c1 = Cosine(VecSub(v, trace_x), VecSub(v, trace_z));
  const double c2 = Cosine(VecSub(v, trace_y), VecSub(v, trace_z));
  const double c3 = Cosine(VecSub(trace_x, origin), VecSub(trace_x, v));
  const double c4 = Cosine(VecSub(trace_y, origin), VecSub(trace_y, v));

  TAxonMatrix& m = result.matrix;
  m.x = {-c3 * CheckedSqrt(1 - c1 * c1), c3 * c1};
  m.y = {c4 * CheckedSqrt(1 - c2 * c2), c4 * c2};
  m.z = {0, ViewCos(b)};

  // 4. Beyond a quarter turn: mirror (at 270 or more) or turn the picture.
  if (A > kQuarterTurn) {
    result.view_dir = ViewDirection(DegreesToRadians(A), b);
    if (A >= kThreeQuarterTurns) {
      m.x.u = -m.x.u;
      m.y.v = -m.y.v;
    } else {
      double turned = A;
      do {
        turned -= kQuarterTurn;
        std::swap(m.x, m.y);
        m.x.u = -m.x.u;
        m.x.v = -m.x.v;
      } while (turned >= kQuarterTurn);
    }
  }
  return result;
}
