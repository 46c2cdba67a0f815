#include "landscape.h"

#include "models.h"
#include "noise.h"
#include "paint.h"

namespace tarnvik::art {
namespace {

constexpr double ShoreHeight = 0.6;

}  // namespace

TLandscape::TLandscape(const TLand& land, const TWeather& weather, const TCamera& camera)
    : FLand(land), FWeather(weather), FCamera(camera) {
  BuildGround();
  Scatter();
}

double TLandscape::Height(double x, double z) const {
  const int seed = FLand.Seed;
  const double side = std::abs(x / z);
  const double wander = z * (0.8 + 0.4 * Noise(x / 9, z / 14, seed));
  const double far = FLand.FarShore;
  const double water = Ramp(FLand.NearShore, FLand.NearShore * 1.25, wander) *
                       (1 - Ramp(far * 0.85, far, wander * (1 + 0.7 * side * side)));
  const double ridges = 1 - std::abs(2 * Fractal(x / 85, z / 110, seed + 5) - 1);
  // The range dips in the middle, where the game writes its texts.
  const double range = Ramp(130, 380, z) * (0.22 + 0.9 * Ramp(0.02, 0.5, side));
  const double hills = 7 * Ramp(far, far + 60, z) * Noise(x / 22, z / 22, seed + 9);
  return ShoreHeight - 1.8 * water + 0.24 * (Noise(x / 2, z / 2, seed) - 0.6) + hills +
         FLand.Mountains * range * ridges * ridges;
}

QRgb TLandscape::GroundColor(const TVector& a, const TVector& b, const TVector& c) const {
  const TVector middle = (a + b + c) * (1.0 / 3);
  const double level = std::abs((b - a).Cross(c - a).Unit().Y);
  const double patch = Fractal(middle.X / 4, middle.Z / 4, FLand.Seed + 2);
  QColor color = Mix(FLand.Ground, FLand.Patches, Ramp(0.4, 0.65, patch));
  color = Mix(color, FLand.Cliffs,
              std::max({Ramp(0.9, 0.7, level), Ramp(0.35, 0.1, middle.Y), Ramp(12, 28, middle.Y)}));
  color = Mix(color, FLand.Peaks, Ramp(46, 52, middle.Y + 50 * (patch - 0.5) + 25 * (level - 0.6)));
  return Mix(color, Ink, 0.08 * Noise(middle.X * 40, middle.Z * 40, 1)).rgb();
}

// The grid widens with the distance, so that its facets look alike in size near and far.
void TLandscape::BuildGround() {
  constexpr int Rows = 112;
  constexpr int Columns = 36;
  const auto corner = [this](int column, int row) {
    const double z = 6 * std::pow(1.041, row + 0.7 * Hash(column, row, 1));
    const double x = (column + 0.7 * Hash(column, row, 2)) / Columns * z * 0.8;
    return TVector{x, Height(x, z), z};
  };
  const auto facet = [this](const TVector& a, const TVector& b, const TVector& c) {
    FMesh.push_back({{a, b, c}, GroundColor(a, b, c)});
  };
  for (int row = 0; row < Rows; ++row) {
    for (int column = -Columns; column < Columns; ++column) {
      facet(corner(column, row), corner(column + 1, row), corner(column, row + 1));
      facet(corner(column + 1, row), corner(column + 1, row + 1), corner(column, row + 1));
    }
  }
}

void TLandscape::Scatter() {
  Grove({-150, 100, 300, 130}, FLand.DistantPines, 0.95);
  constexpr int Stones = 90;
  for (int i = 0; i < Stones + FLand.Tufts; ++i) {
    const TLot lot{i, FLand.Seed + 20};
    const double z = lot(0, 9, FLand.NearShore * 1.3);
    const double x = z * lot(1, -0.65, 0.65);
    if (i < Stones) {
      Rock(At(x, z, i * 40, 0.1 + std::pow(lot(2, 0, 1), 4) * z / 36), FLand.Cliffs, i);
    } else if (Height(x, z) > -0.2) {
      Tuft(At(x, z, 0, lot(2, 0.2, 0.5)), Mix(FLand.Patches, Brass, lot(3, 0, 0.4)).rgb(), i);
    }
  }
}

TModel TLandscape::At(double x, double z, double yawDegrees, double scale) {
  return {FMesh, {x, std::max(0.0, Height(x, z)), z}, yawDegrees, scale};
}

void TLandscape::Grove(const QRectF& area, int count, double scale) {
  for (int i = 0; i < count; ++i) {
    const TLot lot{i, FLand.Seed + count};
    const double x = lot(0, area.left(), area.right());
    const double z = lot(1, area.top(), area.bottom());
    if (Height(x, z) > 0.3) {
      Pine(At(x, z, i * 17, scale * lot(2, 0.7, 1.25)),
           Mix(FLand.Needles, FLand.Patches, lot(3, 0, 0.3)).rgb(), FLand.Snowy);
    }
  }
}

QImage TLandscape::Paint() const {
  return Render(FMesh, FCamera, FWeather, FLand.Seed);
}

void TLandscape::Smoke(QImage& picture, TVector source, double height, QRgb color) const {
  TBrushwork p(picture);
  constexpr int Puffs = 90;
  for (int i = 0; i < Puffs; ++i) {
    const TLot lot{i, static_cast<int>(source.Z + source.X)};
    const double age = 1.0 * i / Puffs;
    const double spread = height * (0.04 + 0.17 * age);
    const QPointF at = FCamera.Project(
        source + TVector{0.5 * height * age * age + spread * lot(0, -0.6, 0.6), height * age, 0});
    const double radius = spread * lot(1, 0.6, 1.2) * FCamera.Focal / source.Z;
    p.Glow(at, {radius, radius},
           Tint(Mix(color, FWeather.Haze, lot(2, 0, 0.25)).rgb(), static_cast<int>(170 * (1 - age))));
  }
}

void TLandscape::Light(QImage& picture, TVector source, double radius, const QColor& color) const {
  TBrushwork p(picture);
  p.setCompositionMode(QPainter::CompositionMode_Plus);
  for (const double share : {1.0, 0.4, 0.2}) {
    const double pixels = share * radius * FCamera.Focal / source.Z;
    p.Glow(FCamera.Project(source), {pixels, pixels}, color);
  }
}

}  // namespace tarnvik::art
