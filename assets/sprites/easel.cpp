#include "easel.h"

#include <cmath>

namespace tarnvik::art {
namespace {

constexpr int SamplesPerSide = 3;
constexpr int SamplesPerPixel = SamplesPerSide * SamplesPerSide;
// The dark line where a part meets what lies under it.
constexpr double SeamWidth = 0.7;

}  // namespace

TEasel::TEasel(int size, TPose pose)
    : FSize(size),
      FPose(pose),
      FUp(Polar(pose.Turns, 1)),
      FSamples(size * SamplesPerSide, size * SamplesPerSide) {}

void TEasel::SetPose(TPose pose) {
  FPose = pose;
  FUp = Polar(pose.Turns, 1);
}

TVec TEasel::ToModel(TVec point) const {
  const TVec p = (point - FPose.Offset) * (1 / FPose.Scale);
  return {p.Y * FUp.X - p.X * FUp.Y, -p.X * FUp.X - p.Y * FUp.Y};
}

double TEasel::Distance(const TShape& shape, TVec point) const {
  return shape.Distance(ToModel(point)) * FPose.Scale;
}

double TEasel::Relief(const TShape& shape, TVec point, double slope) const {
  constexpr double step = 0.2;
  const double facing =
      (Distance(shape, point - TVec{step, step}) - Distance(shape, point + TVec{step, step})) / (step * 2.83);
  const double tilt = 0.88 * slope;
  const double upright = std::sqrt(1 - tilt * tilt);
  const double diffuse = 0.78 * tilt * facing + 0.45 * (upright - 1);
  const double gleam = std::pow(std::max(0.5 * tilt * facing + 0.866 * upright, 0.0), 30);
  return diffuse * (diffuse > 0 ? 1.05 : 0.7) + 0.25 * gleam;
}

void TEasel::VisitNear(const TShape& shape, double reach, const std::function<void(TVec, TPixel&)>& visit) {
  const double half = FSize / 2.0;
  for (int pixel = 0; pixel < FSize * FSize; ++pixel) {
    const int column = pixel % FSize;
    const int row = pixel / FSize;
    if (Distance(shape, {column + 0.5 - half, row + 0.5 - half}) > reach + 1) {
      continue;
    }
    for (int i = 0; i < SamplesPerPixel; ++i) {
      const int x = column * SamplesPerSide + i % SamplesPerSide;
      const int y = row * SamplesPerSide + i / SamplesPerSide;
      TPixel sample = FSamples.At(x, y);
      visit({(x + 0.5) / SamplesPerSide - half, (y + 0.5) / SamplesPerSide - half}, sample);
      FSamples.Set(x, y, sample);
    }
  }
}

void TEasel::Solid(const TShape& shape, TRgb color, double bevel, double height) {
  VisitNear(shape, height * 1.5 + SeamWidth, [&](TVec point, TPixel& sample) {
    const double distance = Distance(shape, point);
    if (distance <= 0) {
      const double slope = std::clamp(1.15 + distance / (bevel * FPose.Scale), 0.0, 1.0);
      const double falloff = -0.12 * (point.X + point.Y) / FSize;
      sample = Lit(color, Relief(shape, point, slope) + falloff);
    } else if (sample && height > 0) {
      if (distance < SeamWidth) {
        sample = Lit(*sample, -0.55);
      } else if (Distance(shape, point - TVec{height, height}) <= 0) {
        sample = Lit(*sample, -0.4);
      }
    }
  });
}

void TEasel::Flat(const TShape& shape, TRgb color) {
  Flat(shape, [color](TVec) { return color; });
}

void TEasel::Flat(const TShape& shape, const std::function<TRgb(TVec)>& color) {
  VisitNear(shape, 0, [&](TVec point, TPixel& sample) {
    if (Distance(shape, point) <= 0) {
      sample = color(ToModel(point));
    }
  });
}

void TEasel::Shade(const TShape& shape, double amount) {
  VisitNear(shape, 0, [&](TVec point, TPixel& sample) {
    if (sample && Distance(shape, point) <= 0) {
      sample = Lit(*sample, amount);
    }
  });
}

TBitmap TEasel::Picture() const {
  return Plot(FSize, [this](int x, int y) -> TPixel {
    TRgb mean;
    int covered = 0;
    for (int i = 0; i < SamplesPerPixel; ++i) {
      if (const TPixel sample =
              FSamples.At(x * SamplesPerSide + i % SamplesPerSide, y * SamplesPerSide + i / SamplesPerSide)) {
        mean = Mix(mean, *sample, 1.0 / ++covered);
      }
    }
    return covered * 2 > SamplesPerPixel ? TPixel(mean) : std::nullopt;
  });
}

}  // namespace tarnvik::art
