#include "render.h"

#include "noise.h"

#include <limits>

namespace tarnvik::art {
namespace {

constexpr int Oversampling = 2;
constexpr TVector ToSun{-0.68, 0.62, -0.39};

TVector Rgb(QRgb color) {
  return TVector{1.0 * qRed(color), 1.0 * qGreen(color), 1.0 * qBlue(color)} * (1.0 / 255);
}

TVector Blend(const TVector& from, const TVector& to, double share) {
  return from + (to - from) * share;
}

// For each pixel, the face with the greatest Z among those drawn over it.
class TDepthMap {
 public:
  struct TSample {
    float Depth = std::numeric_limits<float>::lowest();
    int Face = -1;
  };

  explicit TDepthMap(QSize size)
      : FSize(size), FSamples(static_cast<std::size_t>(size.width() * size.height())) {}

  [[nodiscard]] TSample At(int x, int y) const {
    return FSamples[Index(std::clamp(x, 0, FSize.width() - 1), std::clamp(y, 0, FSize.height() - 1))];
  }

  template <typename TProject, typename TKeep>
  void Draw(const TMesh& mesh, TProject project, TKeep keep) {
    for (std::size_t i = 0; i < mesh.size(); ++i) {
      const auto& [a, b, c] = mesh[i].Corners;
      Fill(project(a), project(b), project(c), static_cast<int>(i), keep);
    }
  }

 private:
  [[nodiscard]] std::size_t Index(int x, int y) const {
    const int index = y * FSize.width() + x;
    return static_cast<std::size_t>(index);
  }

  template <typename TKeep>
  void Fill(TVector a, TVector b, TVector c, int face, TKeep keep) {
    const double area = (b - a).Cross(c - a).Z;
    if (std::abs(area) < 1e-9) {
      return;
    }
    const int left = std::max(0, static_cast<int>(std::min({a.X, b.X, c.X})));
    const int right = std::min(FSize.width() - 1, static_cast<int>(std::max({a.X, b.X, c.X})));
    const int top = std::max(0, static_cast<int>(std::min({a.Y, b.Y, c.Y})));
    const int bottom = std::min(FSize.height() - 1, static_cast<int>(std::max({a.Y, b.Y, c.Y})));
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        const double u = ((b.X - x) * (c.Y - y) - (c.X - x) * (b.Y - y)) / area;
        const double v = ((c.X - x) * (a.Y - y) - (a.X - x) * (c.Y - y)) / area;
        if (u < 0 || v < 0 || u + v > 1 + 1e-9) {
          continue;
        }
        const double depth = u * a.Z + v * b.Z + (1 - u - v) * c.Z;
        TSample& sample = FSamples[Index(x, y)];
        if (depth > static_cast<double>(sample.Depth) && keep(y, depth)) {
          sample = {static_cast<float>(depth), face};
        }
      }
    }
  }

  QSize FSize;
  std::vector<TSample> FSamples;
};

class TRenderer {
 public:
  TRenderer(const TMesh& mesh, const TCamera& camera, const TWeather& weather, int seed)
      : FMesh(mesh),
        FWeather(weather),
        FSeed(seed),
        FCamera{camera.Size * Oversampling, camera.Horizon * Oversampling, camera.Focal * Oversampling,
                camera.Height},
        FDirect(FCamera.Size),
        FMirrored(FCamera.Size),
        FShadows({ShadowSize, ShadowSize}) {
    DrawView(FDirect, 1);
    DrawView(FMirrored, -1);
    FShadows.Draw(mesh, SeenFromSun, [](int, double) { return true; });
  }

  [[nodiscard]] TVector Pixel(int x, int y) const {
    if (const auto sample = FDirect.At(x, y); sample.Face >= 0) {
      return Surface(sample, x, y, 1);
    }
    return y > FCamera.Horizon ? Sea(x, y) : Sky(x, y);
  }

 private:
  static constexpr int ShadowSize = 2000;

  // Shadows are cast only in the 64 metres before the camera; further off, nobody misses them.
  static TVector SeenFromSun(const TVector& point) {
    const TVector ground = point - ToSun * (point.Y / ToSun.Y);
    constexpr double Scale = ShadowSize / 64.0;
    return {(ground.X + 32) * Scale, (ground.Z - 6) * Scale, point.Y};
  }

  // `up` is -1 for the mirror image in the sea. Depths are 1 / Z, which is linear on screen.
  void DrawView(TDepthMap& map, double up) const {
    const auto project = [&](const TVector& point) {
      const QPointF at = FCamera.Project({point.X, point.Y * up, point.Z});
      return TVector{at.x(), at.y(), 1 / point.Z};
    };
    map.Draw(FMesh, project, [&](int y, double depth) { return Unproject(0, y, depth).Y * up >= 0; });
  }

  [[nodiscard]] TVector Unproject(int x, int y, double depth) const {
    const double metres = 1 / (depth * FCamera.Focal);
    return {(x - FCamera.Size.width() / 2.0) * metres, FCamera.Height + (FCamera.Horizon - y) * metres,
            1 / depth};
  }

  [[nodiscard]] double Sunshine(const TVector& point) const {
    const TVector at = SeenFromSun(point);
    if (std::min(at.X, at.Y) < 0 || std::max(at.X, at.Y) >= ShadowSize) {
      return 1;
    }
    int lit = 0;
    for (int i = 0; i < 9; ++i) {
      const auto blocker =
          FShadows.At(static_cast<int>(at.X) + i % 3 - 1, static_cast<int>(at.Y) + i / 3 - 1);
      lit += static_cast<double>(blocker.Depth) < at.Z + 0.06 ? 1 : 0;
    }
    return lit / 9.0;
  }

  [[nodiscard]] TVector Surface(TDepthMap::TSample sample, int x, int y, double up) const {
    const TFace& face = FMesh[static_cast<std::size_t>(sample.Face)];
    const TVector paint = Rgb(face.Color);
    if (face.Color >> 24U == Luminous >> 24U) {
      return paint;
    }
    TVector point = Unproject(x, y, static_cast<double>(sample.Depth));
    point.Y *= up;
    const auto& [a, b, c] = face.Corners;
    TVector normal = (b - a).Cross(c - a).Unit();
    if (normal.Dot(TVector{0, FCamera.Height * up, 0} - a) < 0) {
      normal = normal * -1;
    }
    const double sun = std::max(0.0, normal.Dot(ToSun)) * Sunshine(point + normal * 0.07);
    const TVector light = Rgb(FWeather.Shade) * (0.85 + 0.25 * normal.Y) + Rgb(FWeather.Sunlight) * sun;
    const double wear = 0.93 + 0.14 * Noise(point.X * 5 + point.Y * 2, point.Z * 5 - point.Y * 6, 3);
    const TVector lit = TVector{paint.X * light.X, paint.Y * light.Y, paint.Z * light.Z} *
                        std::lerp(wear, 1.0, Ramp(20, 60, point.Z));
    const double mist = 0.55 + 0.9 * std::exp(-point.Y / 22);
    const TVector air = Blend(Rgb(FWeather.Haze), Rgb(FWeather.Zenith), 0.15 + 0.4 * Ramp(0, 70, point.Y));
    return Blend(lit, air, 1 - std::exp(-point.Z * mist / FWeather.Visibility));
  }

  [[nodiscard]] TVector Sky(int x, double y) const {
    const double across = 1.0 * x / FCamera.Size.width();
    const double up = std::clamp(1 - y / FCamera.Horizon, 0.0, 1.0);
    TVector color =
        Blend(Rgb(FWeather.Haze), Rgb(FWeather.Zenith), Ramp(-0.1, 0.95, up + 0.2 * across - 0.1));
    color = color + Rgb(FWeather.Sunlight) * (0.3 * std::exp(-3.5 * std::hypot(across, 0.6 * (up - 0.45))));
    if (FWeather.Night) {
      color = color + NightLights(x, static_cast<int>(y), across, up);
    }
    const double u = (across - 0.5) * 3.2 / (up + 0.45);
    const double v = 7 / (up + 0.45);
    const double cloud = Fractal(u, v, FSeed);
    const double edge = Ramp(-0.1, 0.12, cloud - Fractal(u - 0.08, v + 0.22, FSeed));
    const TVector vapour = Blend(Blend(color, Rgb(FWeather.Zenith), 0.5),
                                 Rgb(FWeather.Haze) + Rgb(FWeather.Sunlight) * 0.1, edge * (1 - 0.55 * up));
    return Blend(color, vapour, 0.85 * Ramp(0, 0.16, cloud + FWeather.Clouds - 1));
  }

  [[nodiscard]] TVector NightLights(int x, int y, double across, double up) const {
    const double hem = 0.42 + 0.3 * across + 0.09 * std::sin(across * 9 + FSeed);
    const double rays = 0.45 + 0.55 * Fractal(across * 22 + up * 2, up, FSeed);
    const double curtain = Ramp(-0.05, 0.02, up - hem) * std::exp(-6 * std::max(0.0, up - hem));
    const double star = Hash(x / 2, y / 2, FSeed) > 0.9975 ? up * Hash(x / 2, y / 2, 1) : 0;
    return Blend(Rgb(0x30d89a), Rgb(0x7a50d0), Ramp(0.02, 0.35, up - hem)) * (0.65 * curtain * rays) +
           TVector{star, star, star};
  }

  [[nodiscard]] TVector Sea(int x, int y) const {
    const double below = y - FCamera.Horizon;
    const TVector point = Unproject(x, y, below / (FCamera.Focal * FCamera.Height));
    const double ripple = Noise(point.X * 0.5, 1500 / (below + 40) * 5, FSeed) - 0.5;
    const int shiftedX = x + static_cast<int>(ripple * (6 + below * 0.12));
    const int shiftedY = y + static_cast<int>(ripple * below * 0.08);
    const auto sample = FMirrored.At(shiftedX, shiftedY);
    const TVector mirrored =
        sample.Face >= 0 ? Surface(sample, shiftedX, shiftedY, -1) : Sky(shiftedX, FCamera.Horizon - below);
    const double clearness = 0.25 + 0.35 * Ramp(0, 0.16, below / FCamera.Focal);
    return Blend(mirrored, Rgb(FWeather.Sea), clearness) +
           Rgb(FWeather.Haze) * (0.13 * Ramp(0.22, 0.42, ripple));
  }

  const TMesh& FMesh;
  TWeather FWeather;
  int FSeed;
  TCamera FCamera;
  TDepthMap FDirect;
  TDepthMap FMirrored;
  TDepthMap FShadows;
};

}  // namespace

QPointF TCamera::Project(const TVector& point) const {
  return {Size.width() / 2.0 + Focal * point.X / point.Z, Horizon - Focal * (point.Y - Height) / point.Z};
}

QImage Render(const TMesh& mesh, const TCamera& camera, const TWeather& weather, int seed) {
  const TRenderer renderer(mesh, camera, weather, seed);
  QImage image(camera.Size, QImage::Format_RGB32);
  constexpr int Samples = Oversampling * Oversampling;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      TVector sum;
      for (int i = 0; i < Samples; ++i) {
        sum = sum + renderer.Pixel(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling);
      }
      const double offCentre = std::hypot(1.0 * x / image.width() - 0.5, 1.0 * y / image.height() - 0.5);
      sum = sum * (255.0 / Samples * (1 - 0.35 * Ramp(0.35, 0.8, offCentre)));
      // The grain keeps the sky from banding on the game's 16-bit surface.
      const auto channel = [grain = 7 * (Hash(x, y, seed) - 0.5)](double value) {
        return std::clamp(static_cast<int>(value + grain), 0, 255);
      };
      image.setPixel(x, y, qRgb(channel(sum.X), channel(sum.Y), channel(sum.Z)));
    }
  }
  return image;
}

}  // namespace tarnvik::art
