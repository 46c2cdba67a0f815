// Turns a mesh into a picture: sky, sunlight from the upper left, shadows, haze and a mirroring sea.
#pragma once

#include "mesh.h"

#include <QImage>

namespace tarnvik::art {

// The camera looks level along Z; the horizon is moved by shifting the picture, so that upright
// things stay upright.
struct TCamera {
  QSize Size{640, 480};
  double Horizon = 262;
  double Focal = 600;
  double Height = 5;

  [[nodiscard]] QPointF Project(const TVector& point) const;
};

struct TWeather {
  QRgb Zenith;
  QRgb Haze;
  QRgb Sunlight;
  QRgb Shade;
  QRgb Sea;
  double Visibility = 520;
  double Clouds = 0.5;
  // Stars and northern lights.
  bool Night = false;
};

QImage Render(const TMesh& mesh, const TCamera& camera, const TWeather& weather, int seed);

}  // namespace tarnvik::art
