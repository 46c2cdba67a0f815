#include "pixels.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace tarnvik::art {
namespace {

constexpr int SpriteSize = 32;
constexpr QRgb Clear = 0;

QImage LoadKeyed(const QString& path, QRgb key) {
  QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) throw std::runtime_error("cannot read " + path.toStdString());
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == key) image.setPixel(x, y, Clear);
    }
  }
  return image;
}

bool IsSolid(const QImage& image, QPoint at) {
  return image.valid(at) && qAlpha(image.pixel(at)) != 0;
}

// The clear pixels, row by row, that a path through clear pixels joins to the picture's edge.
std::vector<bool> ReachedFromTheEdge(const QImage& image) {
  const int width = image.width();
  std::vector<bool> reached(static_cast<std::size_t>(width * image.height()));
  std::vector<QPoint> open;
  const auto reach = [&](QPoint at) {
    if (!image.valid(at) || IsSolid(image, at) || reached[at.y() * width + at.x()]) return;
    reached[at.y() * width + at.x()] = true;
    open.push_back(at);
  };
  for (int x = 0; x < width; ++x) {
    reach({x, 0});
    reach({x, image.height() - 1});
  }
  for (int y = 0; y < image.height(); ++y) {
    reach({0, y});
    reach({width - 1, y});
  }
  while (!open.empty()) {
    const QPoint at = open.back();
    open.pop_back();
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) reach(at + step);
  }
  return reached;
}

}  // namespace

QRgb Blend(QRgb from, QRgb to, double amount) {
  const auto mix = [t = std::clamp(amount, 0.0, 1.0)](int a, int b) { return qRound(a + (b - a) * t); };
  return qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}

QImage ClearImage(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Clear);
  return image;
}

void Paste(QImage& target, QPoint at, const QImage& source) {
  QPainter(&target).drawImage(at, source);
}

QImage Outlined(const QImage& image) {
  QImage result = image;
  const auto solid = [&](int x, int y) { return image.valid(x, y) && qAlpha(image.pixel(x, y)) != 0; };
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool borders = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
      if (borders && !solid(x, y)) result.setPixel(x, y, Outline);
    }
  }
  return result;
}

QImage Rimmed(const QImage& image) {
  QImage result = image;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      bool borders = false;
      for (int dy = -1; dy <= 1 && !borders; ++dy) {
        for (int dx = -1; dx <= 1 && !borders; ++dx) borders = IsSolid(image, {x + dx, y + dy});
      }
      if (borders && !IsSolid(image, {x, y})) result.setPixel(x, y, Outline);
    }
  }
  // The ground seen through a letter's closed loop would only add noise to it.
  const std::vector<bool> outside = ReachedFromTheEdge(result);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const bool enclosed = !IsSolid(result, {x, y}) && !outside[y * image.width() + x];
      if (enclosed) result.setPixel(x, y, Outline);
    }
  }
  return result;
}

QImage Repainted(const QImage& image, int fromHue, int toHue) {
  constexpr int HueRange = 30;
  constexpr int LeastSaturation = 64;
  QImage result = image;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor color = QColor::fromRgba(image.pixel(x, y));
      const int away = std::abs((color.hsvHue() - fromHue + 540) % 360 - 180);
      if (color.alpha() == 0 || color.hsvHue() < 0 || color.hsvSaturation() < LeastSaturation ||
          away > HueRange)
        continue;
      result.setPixel(x, y, QColor::fromHsv(toHue, color.hsvSaturation(), color.value()).rgb());
    }
  }
  return result;
}

QImage Shrunk(const QImage& image, int size) {
  QImage small = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const QRgb pixel = small.pixel(x, y);
      small.setPixel(x, y, qAlpha(pixel) < 96 ? Clear : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
  }
  return small;
}

QImage OnKey(const QImage& image, QRgb key) {
  QImage keyed(image.size(), QImage::Format_RGB32);
  keyed.fill(key);
  Paste(keyed, {}, image);
  // A fixed resolution keeps the files the same on every machine.
  constexpr int DotsPerMeter = 3780;
  keyed.setDotsPerMeterX(DotsPerMeter);
  keyed.setDotsPerMeterY(DotsPerMeter);
  return keyed;
}

TSprites::TSprites(const QString& folder)
    : FTanks(LoadKeyed(folder + "/Tank.bmp", qRgb(4, 4, 252))),
      FBadges(LoadKeyed(folder + "/Cookie.bmp", qRgb(248, 0, 248))) {}

QImage TSprites::Tank(int look) const {
  return FTanks.copy(look * SpriteSize, 0, SpriteSize, SpriteSize);
}

QImage TSprites::Badge(int bonusKind) const {
  return FBadges.copy(bonusKind * SpriteSize, 0, SpriteSize, SpriteSize);
}

}  // namespace tarnvik::art
