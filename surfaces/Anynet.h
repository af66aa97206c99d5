#pragma once

#include <cstdint>
#include "Graph3d/Extended.h"
#include <vector>

#include "BlendFamilies.h"
#include "Graph3d/Draw3D.h"
#include "SurfaceModule.h"

// The Bezier patch of a net of any degree from 1 to 25 in each direction
// (degree 5 in both for the built-in 6 x 6 net), through general factorial,
// binomial and power routines, drawn with its net.
namespace anynet {

// n! in extended precision: exact up to 25!, far beyond any degree here.
Extended Factorial(std::int32_t n);
// (n! / (n - k)!) / k! in extended precision, truncated toward zero.
std::int32_t Binomial(std::int32_t n, std::int32_t k);
// x^n by repeated multiplication in extended precision; x^0 = 1, 0^0 included.
Extended IntPower(double x, std::int32_t n);
// The Bernstein polynomial of degree n and index i (0..n) at t.
double Bernstein(std::int32_t n, std::int32_t i, double t);

// "net": 6 x 6 control points, rows blended by u; any size from 2 x 2 to
// 26 x 26 is taken.
const SurfaceData& BuiltInData();
void DrawSurface(TDraw3D& view, const SurfaceState& state, double Alfa, double Beta);
// The patch point at (u, v) of the state's net, term by term: the reference
// for EvaluateMesh.
void SurfacePoint(const SurfaceState& state, TPoint3D& R, double u, double v);
// The 21 x 21 grid of patch points as the draw step evaluates it, and the
// same on another grid.
std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state);
std::vector<TPoint3D> EvaluateMesh(const SurfaceState& state, const ParameterGrid& grid);
// The Bernstein polynomials of the net's degrees, for the basis plot.
extern const BlendFamily kBlends;
// The probe at (u, v): terms "P[i][j]" with their Bernstein products.
ProbeResult Probe(const SurfaceState& state, double u, double v);
// The net, labelled "ij".
std::vector<LabelledPoint> NetPoints(const SurfaceState& state);

inline constexpr SurfaceModule kModule{.BuiltInData = BuiltInData,
                                       .DrawSurface = DrawSurface,
                                       .patches = {{{SurfacePoint, EvaluateMesh, Probe}}},
                                       .any_degree = true,
                                       .blends = &kBlends,
                                       .NetPoints = NetPoints};

}  // namespace anynet
