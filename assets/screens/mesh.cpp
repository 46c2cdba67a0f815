#include "mesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tarnvik::art {

TVector TVector::Unit() const {
  return *this * (1 / std::max(std::sqrt(Dot(*this)), 1e-12));
}

TModel::TModel(TMesh& mesh, TVector origin, double yawDegrees, double scale)
    : FMesh(&mesh), FOrigin(origin), FYawDegrees(yawDegrees), FScale(scale) {}

TModel TModel::Part(TVector origin, double yawDegrees, double scale) const {
  return {*FMesh, Place(origin), FYawDegrees + yawDegrees, FScale * scale};
}

TVector TModel::Place(TVector point) const {
  const double yaw = FYawDegrees * std::numbers::pi / 180;
  const double c = std::cos(yaw);
  const double s = std::sin(yaw);
  return FOrigin + TVector{c * point.X - s * point.Z, point.Y, s * point.X + c * point.Z} * FScale;
}

void TModel::Triangle(TVector a, TVector b, TVector c, QRgb color) const {
  FMesh->push_back({{Place(a), Place(b), Place(c)}, color});
}

void TModel::Loft(const std::vector<TVector>& from, const std::vector<TVector>& to, QRgb color) const {
  for (std::size_t i = 0; i < from.size(); ++i) {
    const std::size_t next = (i + 1) % from.size();
    Triangle(from[i], from[next], to[next], color);
    Triangle(from[i], to[next], to[i], color);
    if (i > 0 && next > 0) {
      Triangle(from[0], from[i], from[next], color);
      Triangle(to[0], to[i], to[next], color);
    }
  }
}

void TModel::Block(TVector base, TVector size, QRgb color, double taperX, double taperZ) const {
  const auto outline = [&](double x, double y, double z) {
    return std::vector{base + TVector{-x, y, -z}, base + TVector{x, y, -z}, base + TVector{x, y, z},
                       base + TVector{-x, y, z}};
  };
  Loft(outline(size.X / 2, 0, size.Z / 2), outline(size.X / 2 * taperX, size.Y, size.Z / 2 * taperZ), color);
}

void TModel::Rod(TVector from, TVector to, double fromRadius, double toRadius, QRgb color, int sides) const {
  const TVector axis = (to - from).Unit();
  const TVector u = axis.Cross(std::abs(axis.Y) > 0.9 ? TVector{1, 0, 0} : TVector{0, 1, 0}).Unit();
  const TVector v = axis.Cross(u);
  const auto ring = [&](TVector centre, double radius) {
    std::vector<TVector> corners;
    for (int i = 0; i < sides; ++i) {
      const double angle = 2 * std::numbers::pi * (i + 0.5) / sides;
      corners.push_back(centre + (u * std::cos(angle) + v * std::sin(angle)) * radius);
    }
    return corners;
  };
  Loft(ring(from, fromRadius), ring(to, toRadius), color);
}

}  // namespace tarnvik::art
