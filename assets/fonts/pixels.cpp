#include "pixels.h"

#include <QPainter>
#include <algorithm>
#include <stdexcept>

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
