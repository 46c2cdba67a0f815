// The ways in which the game turns fractions into whole numbers, and its angles of 1/256 of a turn.
#pragma once

#include <cmath>
#include <numbers>

namespace tarnvik {

// To the nearest integer, halves to even.
inline int Round(double value) {
  return static_cast<int>(std::lrint(value));
}

constexpr int Trunc(double value) {
  return static_cast<int>(value);
}

// The remainder in 0 <= result < n; x itself when n is 0.
constexpr double FloatMod(double x, int n) {
  if (n == 0) return x;
  const int whole = Trunc(x) / n * n;
  const double rest = x - whole;
  return rest < 0 ? rest + n : rest;
}

inline double Cos256(int angle) {
  return std::cos(angle * std::numbers::pi / 128);
}

inline double Sin256(int angle) {
  return std::sin(angle * std::numbers::pi / 128);
}

}  // namespace tarnvik
