#include "ShadeColors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Graph3d/Vector3D.h"
#include "Graph3d/RoundedTrig.h"
#include "surfaces/Probe.h"

namespace {

struct Tone {
  double red, green, blue;
};

constexpr Tone kFront{96, 150, 215};
constexpr Tone kBack{225, 160, 80};
constexpr double kAmbient = 0.28;
constexpr double kSpecular = 0.35;

// Diverging scales' ends and middle (ColorBrewer's RdBu and PuOr).
constexpr Tone kNegative{33, 102, 172}, kMiddle{247, 247, 247}, kPositive{178, 24, 43};
constexpr Tone kSafeNegative{84, 39, 136}, kSafePositive{179, 88, 6};

std::uint8_t Byte(double value) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

Rgb RgbOf(const Tone& t) { return {Byte(t.red), Byte(t.green), Byte(t.blue)}; }

Tone Mix(const Tone& a, const Tone& b, double t) {
  return {a.red + (b.red - a.red) * t, a.green + (b.green - a.green) * t,
          a.blue + (b.blue - a.blue) * t};
}

// x^40, by products alone: the highlight's falloff.
double Shine(double x) {
  const double x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8, x32 = x16 * x16;
  return x32 * x8;
}

TPoint3D Unit(const TPoint3D& a) { return Times(1 / Length(a), a); }

// The normal turned to the viewer's side, and whether it had to be.
TPoint3D Facing(const TPoint3D& n, const TPoint3D& towards, bool& back) {
  back = VecDot(n, towards) < 0;
  return back ? Times(-1, n) : n;
}

}  // namespace

Rgb LitColor(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up, const TPoint3D& right) {
  bool back = false;
  const TPoint3D f = Facing(n, towards, back);
  const TPoint3D light = Unit(Plus(towards, Plus(Times(0.5, up), Times(-0.35, right))));
  const double diffuse = std::max(0.0, VecDot(f, light));
  const double specular = kSpecular * Shine(std::max(0.0, VecDot(f, Unit(Plus(light, towards)))));
  const Tone& base = back ? kBack : kFront;
  const double shade = kAmbient + (1 - kAmbient) * diffuse;
  return RgbOf({base.red * shade + 255 * specular, base.green * shade + 255 * specular,
                base.blue * shade + 255 * specular});
}

Rgb ZebraColor(const TPoint3D& n, const TPoint3D& towards, const TPoint3D& up,
               const TPoint3D& right, int stripes, double angle) {
  return ZebraStripes(towards, up, right, stripes, angle).ColorOf(n);
}

ZebraStripes::ZebraStripes(const TPoint3D& towards, const TPoint3D& up, const TPoint3D& right,
                           int stripes, double angle)
    : towards_(towards), stripes_(std::clamp(stripes, 1, kMaxStripes)) {  // as every input is
  const double a = angle * std::numbers::pi / 180;
  const TPoint3D along = Plus(Times(RoundedCos(a), right), Times(RoundedSin(a), up));
  across_ = Cross(towards, along);
  for (int k = 0; k <= stripes_; ++k) {
    const double b = k * std::numbers::pi / stripes_;
    cos_[std::size_t(k)] = RoundedCos(b);
    sin_[std::size_t(k)] = RoundedSin(b);
  }
}

Rgb ZebraStripes::ColorOf(const TPoint3D& n) const {
  bool back = false;
  const TPoint3D f = Facing(n, towards_, back);
  const TPoint3D reflected = Minus(Times(2 * VecDot(f, towards_), f), towards_);
  const double x = VecDot(reflected, towards_), y = VecDot(reflected, across_);
  // theta in [0, pi] (y >= 0) is past boundary k pi / stripes where the
  // boundary's direction turns towards the ray; below, the mirror image,
  // whose stripe k is stripe -1 - k.
  const double height = std::fabs(y);
  int low = 0, high = stripes_;  // theta's stripe lies in low..high-1
  while (high - low > 1) {
    const int k = (low + high) / 2;
    if (cos_[std::size_t(k)] * height - sin_[std::size_t(k)] * x >= 0) low = k;
    else high = k;
  }
  const bool light = (y >= 0 ? low : low + 1) % 2 == 0;
  if (back) return light ? Rgb{250, 225, 190} : Rgb{90, 50, 10};
  return light ? Rgb{245, 245, 245} : Rgb{20, 20, 20};
}

Rgb DivergingColor(double t, Palette palette) {
  const bool safe = palette == Palette::kSafe;
  t = std::clamp(t, -1.0, 1.0);
  if (t < 0) return RgbOf(Mix(kMiddle, safe ? kSafeNegative : kNegative, -t));
  return RgbOf(Mix(kMiddle, safe ? kSafePositive : kPositive, t));
}
