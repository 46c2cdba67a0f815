#include "shape.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace tarnvik::art {
namespace {

double SegmentDistance(TVec point, TVec from, TVec to) {
  const TVec along = to - from;
  const TVec offset = point - from;
  const double squared = std::max(along.X * along.X + along.Y * along.Y, 1e-9);
  const double t = std::clamp((offset.X * along.X + offset.Y * along.Y) / squared, 0.0, 1.0);
  return Length(offset - along * t);
}

}  // namespace

double Length(TVec v) {
  return std::sqrt(v.X * v.X + v.Y * v.Y);
}

TVec Polar(double turns, double distance) {
  return {std::sin(turns * FullTurn) * distance, -std::cos(turns * FullTurn) * distance};
}

double Noise(int a, int b, int c) {
  std::uint32_t state = 0x51ED270BU;
  for (const int part : {a, b, c, a}) {
    state = (state ^ static_cast<std::uint32_t>(part)) * 0x9E3779B1U;
    state ^= state >> 15U;
  }
  return (state & 0xFFFFU) / 65536.0;
}

TShape Disc(TVec centre, double radius) {
  return {[=](TVec p) { return Length(p - centre) - radius; }};
}

TShape Ring(TVec centre, double radius, double thickness) {
  return {[=](TVec p) { return std::abs(Length(p - centre) - radius) - thickness / 2; }};
}

TShape Box(double left, double top, double right, double bottom, double rounding) {
  return {[=](TVec p) {
    const double x = std::max(left - p.X, p.X - right) + rounding;
    const double y = std::max(top - p.Y, p.Y - bottom) + rounding;
    return Length({std::max(x, 0.0), std::max(y, 0.0)}) + std::min(std::max(x, y), 0.0) - rounding;
  }};
}

TShape Line(TVec from, TVec to, double thickness) {
  return {[=](TVec p) { return SegmentDistance(p, from, to) - thickness / 2; }};
}

TShape Polygon(std::vector<TVec> corners) {
  return {[corners = std::move(corners)](TVec p) {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    TVec from = corners.back();
    for (const TVec to : corners) {
      nearest = std::min(nearest, SegmentDistance(p, from, to));
      if ((from.Y > p.Y) != (to.Y > p.Y) &&
          p.X < from.X + (to.X - from.X) * (p.Y - from.Y) / (to.Y - from.Y)) {
        inside = !inside;
      }
      from = to;
    }
    return inside ? -nearest : nearest;
  }};
}

TShape Symmetric(const std::vector<TVec>& rightHalf) {
  std::vector<TVec> corners = rightHalf;
  for (auto corner = rightHalf.rbegin(); corner != rightHalf.rend(); ++corner) {
    corners.push_back({-corner->X, corner->Y});
  }
  return Polygon(std::move(corners));
}

TShape Star(TVec centre, int points, double outer, double inner, double turns) {
  std::vector<TVec> corners;
  for (int i = 0; i < points; ++i) {
    corners.push_back(centre + Polar(turns + 1.0 * i / points, outer));
    corners.push_back(centre + Polar(turns + (i + 0.5) / points, inner));
  }
  return Polygon(std::move(corners));
}

TShape Pair(TShape right) {
  return {[right = std::move(right)](TVec p) { return right.Distance({std::abs(p.X), p.Y}); }};
}

TShape Moved(TShape shape, TVec offset) {
  return {[shape = std::move(shape), offset](TVec p) { return shape.Distance(p - offset); }};
}

TShape Grown(TShape shape, double margin) {
  return {[shape = std::move(shape), margin](TVec p) { return shape.Distance(p) - margin; }};
}

TShape operator|(TShape a, TShape b) {
  return {[a = std::move(a), b = std::move(b)](TVec p) { return std::min(a.Distance(p), b.Distance(p)); }};
}

TShape operator&(TShape a, TShape b) {
  return {[a = std::move(a), b = std::move(b)](TVec p) { return std::max(a.Distance(p), b.Distance(p)); }};
}

TShape operator-(TShape a, TShape b) {
  return {[a = std::move(a), b = std::move(b)](TVec p) { return std::max(a.Distance(p), -b.Distance(p)); }};
}

}  // namespace tarnvik::art
