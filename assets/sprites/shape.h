// Outlines to draw with. A shape tells how far a point lies outside it (negative inside), which
// gives the easel its edges, bevels and shadows alike.
#pragma once

#include <functional>
#include <numbers>
#include <vector>

namespace tarnvik::art {

inline constexpr double FullTurn = 2 * std::numbers::pi;

struct TVec {
  double X = 0;
  double Y = 0;
};

inline TVec operator+(TVec a, TVec b) {
  return {a.X + b.X, a.Y + b.Y};
}
inline TVec operator-(TVec a, TVec b) {
  return {a.X - b.X, a.Y - b.Y};
}
inline TVec operator*(TVec a, double factor) {
  return {a.X * factor, a.Y * factor};
}
double Length(TVec v);
// Angles are in turns, clockwise from straight up.
TVec Polar(double turns, double distance);

// A repeatable value from 0 to 1 for each triple.
double Noise(int a, int b, int c = 0);

struct TShape {
  std::function<double(TVec)> Distance;
};

TShape Disc(TVec centre, double radius);
TShape Ring(TVec centre, double radius, double thickness);
TShape Box(double left, double top, double right, double bottom, double rounding = 0);
TShape Line(TVec from, TVec to, double thickness);
TShape Polygon(std::vector<TVec> corners);
// A polygon from its right half, listed from top to bottom.
TShape Symmetric(const std::vector<TVec>& rightHalf);
TShape Star(TVec centre, int points, double outer, double inner, double turns = 0);
// The shape on the right of the vertical axis together with its mirror image.
TShape Pair(TShape right);
TShape Moved(TShape shape, TVec offset);
TShape Grown(TShape shape, double margin);
TShape operator|(TShape a, TShape b);
TShape operator&(TShape a, TShape b);
TShape operator-(TShape a, TShape b);

}  // namespace tarnvik::art
