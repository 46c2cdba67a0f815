// One stretch of coast: a near shore, a sound, and mountains beyond, for models to stand on.
#pragma once

#include "render.h"

namespace tarnvik::art {

struct TLand {
  int Seed;
  QRgb Ground;
  QRgb Patches;
  QRgb Cliffs;
  QRgb Peaks;
  QRgb Needles = 0x2f5c3c;
  // The water lies between these two distances.
  double NearShore = 30;
  double FarShore = 120;
  double Mountains = 95;
  int DistantPines = 500;
  int Tufts = 500;
  bool Snowy = false;
};

class TLandscape {
 public:
  TLandscape(const TLand& land, const TWeather& weather, const TCamera& camera = {});

  // A model standing on the ground, or afloat, at this place.
  TModel At(double x, double z, double yawDegrees = 0, double scale = 1);
  // Pines scattered over the dry parts of an area given in X and Z.
  void Grove(const QRectF& area, int count, double scale = 1);

  [[nodiscard]] QImage Paint() const;
  // Paints a column of smoke, drifting to the right, over the finished picture.
  void Smoke(QImage& picture, TVector source, double height, QRgb color) const;
  void Light(QImage& picture, TVector source, double radius, const QColor& color) const;

 private:
  [[nodiscard]] double Height(double x, double z) const;
  [[nodiscard]] QRgb GroundColor(const TVector& a, const TVector& b, const TVector& c) const;
  void BuildGround();
  void Scatter();

  TLand FLand;
  TWeather FWeather;
  TCamera FCamera;
  TMesh FMesh;
};

}  // namespace tarnvik::art
