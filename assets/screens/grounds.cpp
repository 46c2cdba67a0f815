#include "grounds.h"

#include "noise.h"
#include "paint.h"

namespace tarnvik::art {
namespace {

template <typename TShader>
QImage Shade(TShader shader) {
  QImage image(ScreenSize, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double rim = Ramp(0.4, 0.8, std::hypot(x / 640.0 - 0.5, y / 480.0 - 0.5));
      image.setPixelColor(x, y, Mix(shader(x, y), Ink, 0.07 * Hash(x, y, 7) + 0.2 * rim));
    }
  }
  return image;
}

QColor Lit(const QColor& color, double light) {
  return light > 0 ? Mix(color, 0xfff4dc, light * 0.6) : Mix(color, Ink, -light);
}

// Positive on the slopes of a bumpy surface that face the upper left.
double Relief(int x, int y, double size, int seed) {
  return (Fractal((x + 1) / size, (y + 1) / size, seed) - Fractal(x / size, y / size, seed)) * size;
}

// 0 outside and 1 inside ragged patches, which are the rarer the higher the threshold is.
double Patches(int x, int y, double size, double threshold, int seed) {
  const double fringe = 0.07 * (Noise(x / 2.5, y / 2.5, seed) - 0.5);
  return Ramp(threshold - 0.07, threshold + 0.07, Fractal(x / size, y / size, seed) + fringe);
}

QColor Soil(int x, int y, QRgb base, QRgb second, QRgb third, int seed) {
  QColor color = Mix(base, second, Patches(x, y, 110, 0.5, seed));
  color = Mix(color, third, 0.8 * Patches(x, y, 70, 0.66, seed + 10));
  return Lit(color, 0.045 * Relief(x, y, 26, seed + 20));
}

// Slabs with bevelled edges; every other row is shifted by `stagger`.
QColor Paving(int x, int y, QSize slab, int stagger, const QColor& color) {
  const int row = y / slab.height();
  const int shifted = x + row % 2 * stagger;
  const int u = shifted % slab.width();
  const int v = y % slab.height();
  double light = 0.1 * (Hash(shifted / slab.width(), row, 5) - 0.6);
  const double wear = 0.5 + Noise(x / 9.0, y / 9.0, 2);
  if (u == slab.width() - 1 || v == slab.height() - 1) {
    light -= 0.3 * wear;
  } else if (u == 0 || v == 0) {
    light += 0.1 * wear;
  }
  return Lit(color, light);
}

// Calls `draw` with the painter moved to each of `count` places, which gather in drifts.
template <typename TDraw>
void Strew(QImage& image, int count, int seed, TDraw draw) {
  TBrushwork p(image);
  for (int i = 0; i < count; ++i) {
    const TLot lot{i, seed};
    const QPointF at(lot(100, 0, 640), lot(101, 0, 480));
    if (Noise(at.x() / 60, at.y() / 60, seed) > lot(102, 0.2, 0.8)) {
      p.setTransform(QTransform::fromTranslate(at.x(), at.y()));
      draw(p, lot);
    }
  }
}

void Grass(QImage& image, int count, QRgb color, double length) {
  Strew(image, count, 31, [&](TBrushwork& p, const TLot& lot) {
    for (int blade = -1; blade <= 1; ++blade) {
      const QLineF line(blade, 0, blade * 2.2 + lot(0, -1, 1), -length * lot(blade + 2, 0.5, 1));
      p.setPen(Stroke(Tint(Ink, 40), 1));
      p.drawLine(line.translated(1, 1));
      p.setPen(Stroke(Tint(color, 120), 0.9));
      p.drawLine(line);
    }
  });
}

void Pebbles(QImage& image, int count, QRgb color, double largest) {
  Strew(image, count, static_cast<int>(color % 97), [&](TBrushwork& p, const TLot& lot) {
    const double radius = largest * lot(0, 0.4, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(Tint(Ink, 70));
    p.drawEllipse(QPointF(0.8, 1), radius, radius * 0.8);
    p.setBrush(Fade(-radius, radius, Tint(color, 220), Tint(color, 90)));
    p.drawEllipse(QPointF(), radius, radius * 0.8);
  });
}

void Cracks(QImage& image, int count) {
  Strew(image, count, 33, [](TBrushwork& p, const TLot& lot) {
    QPainterPath crack({0, 0});
    for (int step = 1; step < 7; ++step) {
      const double heading = lot(0, 0, 6.3) + lot(step, -0.9, 0.9);
      crack.lineTo(crack.currentPosition() + 5 * QPointF(std::cos(heading), std::sin(heading)));
    }
    p.strokePath(crack.translated(0.8, 0.8), Stroke(Tint(Snow, 18), 1));
    p.strokePath(crack, Stroke(Tint(Ink, 70), 0.9));
  });
}

// The faint prints of a tank that passed long ago.
void Ruts(QImage& image, QPointF from, QPointF bend, QPointF to) {
  QPainterPath way(from);
  way.quadTo(bend, to);
  TBrushwork p(image);
  constexpr int Prints = 190;
  for (int i = 0; i < Prints; ++i) {
    const double share = 1.0 * i / Prints;
    p.resetTransform();
    p.translate(way.pointAtPercent(share));
    p.rotate(-way.angleAtPercent(share));
    const QColor print = Tint(Ink, static_cast<int>(50 * Noise(i / 14.0, 0, 3)));
    p.fillRect(QRectF(0, -12, 2, 6), print);
    p.fillRect(QRectF(0, 6, 2, 6), print);
  }
}

}  // namespace

QImage MeadowGround() {
  QImage image = Shade([](int x, int y) { return Soil(x, y, 0x4b6338, 0x586c3b, 0x665f40, 1); });
  Ruts(image, {-10, 330}, {330, 380}, {560, -10});
  Grass(image, 2600, 0x7c964c, 4.5);
  Pebbles(image, 160, 0xb8b070, 1.2);
  Pebbles(image, 50, 0x80857c, 2.4);
  return image;
}

QImage ForestGround() {
  QImage image = Shade([](int x, int y) { return Soil(x, y, 0x4a4430, 0x414c30, 0x574832, 2); });
  Strew(image, 7000, 4, [](TBrushwork& p, const TLot& lot) {
    p.setPen(Stroke(Tint(Mix(0x94703c, 0x2a2a1c, lot(0, 0, 1)).rgb(), 110), 0.9));
    p.drawLine(QLineF(0, 0, lot(1, -3.5, 3.5), lot(2, -3.5, 3.5)));
  });
  Grass(image, 600, 0x648044, 6);
  Pebbles(image, 90, 0x6c7064, 2.6);
  return image;
}

QImage HarbourGround() {
  QImage image = Shade([](int x, int y) {
    QColor color = Soil(x, y, 0x575d60, 0x51575c, 0x4a5250, 3);
    const bool lane = (std::abs(y - 112) < 2 || std::abs(y - 368) < 2) && (x + 4) % 40 < 24;
    if (lane) {
      color = Mix(color, Brass, 0.4 * Noise(x / 4.0, y / 2.0, 1));
    }
    return Paving(x, y, {80, 80}, 0, color);
  });
  Cracks(image, 70);
  Ruts(image, {90, 490}, {200, 180}, {650, 200});
  Pebbles(image, 160, 0x7a7e7c, 1.4);
  return image;
}

QImage DesertGround() {
  QImage image = Shade([](int x, int y) {
    const double ripple = std::sin(0.25 * x + 0.5 * y + 26 * Noise(x / 70.0, y / 70.0, 6));
    return Lit(Soil(x, y, 0x806a48, 0x78603f, 0x6e563e, 4), 0.07 * ripple * Patches(x, y, 130, 0.45, 8));
  });
  Ruts(image, {120, -10}, {200, 330}, {650, 400});
  Cracks(image, 24);
  Pebbles(image, 260, 0x98846a, 2.2);
  Grass(image, 110, 0x9c9058, 5);
  return image;
}

QImage TundraGround() {
  QImage image = Shade([](int x, int y) {
    const double drift = Patches(x / 2 + y / 3, y, 50, 0.54, 15);
    return Mix(Soil(x, y, 0x5c666c, 0x626c74, 0x585e54, 5), Lit(0x7c8892, 0.035 * Relief(x, y, 40, 9)),
               0.8 * drift);
  });
  Ruts(image, {-10, 120}, {380, 130}, {500, 490});
  Grass(image, 420, 0x8c8468, 4);
  Pebbles(image, 130, 0x4a5058, 2.4);
  Pebbles(image, 700, 0xa8b4bc, 0.9);
  return image;
}

QImage MarshGround() {
  QImage image = Shade([](int x, int y) {
    return Mix(Soil(x, y, 0x474f33, 0x515536, 0x45543a, 6), 0x3c3a2a,
               0.6 * Patches(x, y * 3 / 2, 55, 0.6, 18));
  });
  Grass(image, 1300, 0x86884c, 8);
  Pebbles(image, 500, 0x64804a, 1.6);
  return image;
}

QImage FoundryGround() {
  QImage image = Shade([](int x, int y) {
    const QSize plate(128, 96);
    QColor color = Soil(x, y, 0x4a4a4c, 0x444245, 0x5a463a, 7);
    const bool treaded =
        Hash((x + y / plate.height() % 2 * 64) / plate.width(), y / plate.height(), 4) > 0.55;
    if (treaded) {
      const int slant = (x / 8 + y / 8) % 2 == 0 ? x % 8 - y % 8 : 7 - x % 8 - y % 8;
      const bool rib = x % 8 > 1 && x % 8 < 6;
      color = Lit(color, rib && slant == 0 ? 0.12 : (rib && slant == -1 ? -0.16 : 0));
    }
    if (x % 16 / 2 == 4 && (y % 96 / 2 == 2 || y % 96 / 2 == 45)) {
      color = Lit(color, y % 2 == 0 ? 0.22 : -0.3);
    }
    return Paving(x, y, plate, 64, color);
  });
  Pebbles(image, 320, 0x2c2a2c, 1.8);
  Ruts(image, {-10, 400}, {300, 200}, {650, 250});
  return image;
}

QImage CitadelGround() {
  QImage image = Shade([](int x, int y) {
    QColor color = Soil(x, y, 0x524f5c, 0x4b4a56, 0x4a5448, 8);
    // A worn star, inlaid in the middle of the courtyard.
    const double across = std::abs(x - 319.5);
    const double down = std::abs(y - 239.5);
    const double radius = std::hypot(across, down);
    const double points = std::max(across, down) + 3 * std::min(across, down);
    const double diagonals = 0.707 * (across + down + 3 * std::abs(across - down));
    const double star = Ramp(96, 93, std::min(points, diagonals));
    const double rings = Ramp(3, 1.5, std::abs(radius - 112)) + Ramp(1.8, 0.5, std::abs(radius - 100));
    color =
        Mix(color, 0x8c7c5c, std::max(star, rings) * 0.36 * Ramp(0.1, 0.6, Fractal(x / 20.0, y / 20.0, 3)));
    return Paving(x, y, {40, 30}, 20, color);
  });
  Cracks(image, 60);
  Grass(image, 130, 0x66784c, 3.5);
  return image;
}

}  // namespace tarnvik::art
