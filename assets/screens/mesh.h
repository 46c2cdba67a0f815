// Flat-shaded solids for the landscapes. X runs to the right, Y up, Z away from the viewer, in
// metres; the sea lies at Y 0.
#pragma once

#include <QColor>

#include <array>
#include <vector>

namespace tarnvik::art {

struct TVector {
  double X = 0;
  double Y = 0;
  double Z = 0;

  TVector operator+(const TVector& v) const { return {X + v.X, Y + v.Y, Z + v.Z}; }
  TVector operator-(const TVector& v) const { return {X - v.X, Y - v.Y, Z - v.Z}; }
  TVector operator*(double factor) const { return {X * factor, Y * factor, Z * factor}; }
  [[nodiscard]] double Dot(const TVector& v) const { return X * v.X + Y * v.Y + Z * v.Z; }
  [[nodiscard]] TVector Cross(const TVector& v) const {
    return {Y * v.Z - Z * v.Y, Z * v.X - X * v.Z, X * v.Y - Y * v.X};
  }
  [[nodiscard]] TVector Unit() const;
};

// Set in a colour's top byte: the face shines by itself, like a lit window.
inline constexpr QRgb Luminous = 0x01000000;

struct TFace {
  std::array<TVector, 3> Corners;
  QRgb Color;
};

using TMesh = std::vector<TFace>;

// Adds solids to a mesh, in the coordinates of one placed model.
class TModel {
 public:
  TModel(TMesh& mesh, TVector origin, double yawDegrees = 0, double scale = 1);

  // A part with its own origin and heading, such as a turret.
  [[nodiscard]] TModel Part(TVector origin, double yawDegrees = 0, double scale = 1) const;

  void Triangle(TVector a, TVector b, TVector c, QRgb color) const;
  // Joins two outlines with the same number of corners and closes both ends.
  void Loft(const std::vector<TVector>& from, const std::vector<TVector>& to, QRgb color) const;
  // Stands on the middle of its base; the tapers scale its top.
  void Block(TVector base, TVector size, QRgb color, double taperX = 1, double taperZ = 1) const;
  void Rod(TVector from, TVector to, double fromRadius, double toRadius, QRgb color, int sides = 8) const;

 private:
  [[nodiscard]] TVector Place(TVector point) const;

  TMesh* FMesh;
  TVector FOrigin;
  double FYawDegrees;
  double FScale;
};

}  // namespace tarnvik::art
