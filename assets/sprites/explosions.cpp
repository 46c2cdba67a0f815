// Everything that burns: hits, wrecks, the pieces of a blast, and fire on the ground.
#include <array>
#include <cmath>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

using TFlameColors = std::array<TRgb, 4>;

// From cold smoke to white heat.
constexpr std::array<TRgb, 7> Heat{
    {{58, 58, 66}, {96, 84, 84}, {176, 52, 36}, Orange, {255, 180, 52}, {255, 234, 130}, Sunlight}};

constexpr TFlameColors TreeFlames{{{168, 44, 28}, Orange, {255, 196, 60}, {255, 246, 190}}};
constexpr TFlameColors EnemyFlames{{{104, 18, 62}, {216, 34, 78}, {255, 112, 140}, {255, 222, 226}}};
constexpr TFlameColors PlayerFlames{{{28, 66, 168}, {44, 144, 244}, {120, 220, 255}, {236, 252, 255}}};

double Age(int frame) {
  return frame / (AnimationFrames - 1.0);
}

void Sparks(TEasel& easel, int count, double reach, double age) {
  for (int i = 0; i < count; ++i) {
    const double turns = (i + 0.7 * Noise(i, count)) / count;
    const double distance = reach * (0.35 + 0.65 * std::sqrt(age)) * (0.8 + 0.2 * Noise(count, i, 2));
    easel.Flat(Line(Polar(turns, distance * (0.65 + 0.33 * age)), Polar(turns, distance), 1.2),
               Ramp(Heat, 1 - 0.55 * age));
  }
}

// Puffs billow outwards, cool from the rim inwards and shrink away as smoke.
void Billow(TEasel& easel, double radius, int frame) {
  constexpr std::array<double, AnimationFrames> spread{0.2, 0.4, 0.52, 0.6, 0.65, 0.7, 0.76, 0.82};
  constexpr std::array<double, AnimationFrames> girth{0.2, 0.3, 0.36, 0.36, 0.33, 0.27, 0.19, 0.11};
  constexpr std::array<int, 3> puffsInRing{10, 6, 2};
  const auto step = static_cast<std::size_t>(frame);
  for (std::size_t ring = 0; ring < puffsInRing.size(); ++ring) {
    const auto depth = static_cast<double>(ring);
    const int count = puffsInRing.at(ring);
    for (int i = 0; i < count; ++i) {
      const TVec centre =
          Polar((i + 0.6 * Noise(i, count, 1)) / count,
                radius * spread.at(step) * (1 - 0.42 * depth) * (0.8 + 0.2 * Noise(i, count, 2)));
      const double size = radius * girth.at(step) * (0.75 + 0.3 * Noise(i, count, 3));
      const double heat = 0.86 + 0.13 * depth - 0.95 * Age(frame) + 0.14 * (Noise(i, count, 4) - 0.5);
      const TVec bright = centre - TVec{size, size} * 0.3;
      easel.Flat(Disc(centre, size), [=](TVec p) {
        const double swell = 0.7 - Length(p - bright) / size;
        return Lit(Ramp(Heat, heat + 0.24 * swell), 0.16 * swell);
      });
    }
  }
}

// Round swells on a grid that repeats with the cell, so that neighbouring blast pieces join.
double Swell(TVec point) {
  constexpr std::array<TVec, 3> centres{{{3, 4}, {12, 7}, {6, 13}}};
  double nearest = CellSize;
  for (const TVec centre : centres) {
    const TVec offset = point - centre;
    nearest =
        std::min(nearest, Length({std::remainder(offset.X, CellSize), std::remainder(offset.Y, CellSize)}));
  }
  return 1 - nearest / 6.5;
}

// Neighbouring cells show different frames. The swells change colour with age far more than the creases
// between them, so that no cell stands out as a square.
TBitmap BlastFrame(int frame) {
  constexpr std::array<double, AnimationFrames> thinning{0.34, 0.1, -0.04, -0.1, -0.04, 0.1, 0.28, 0.52};
  constexpr std::array<double, AnimationFrames> heat{0.95, 0.92, 0.84, 0.74, 0.62, 0.46, 0.24, 0.14};
  // Smoke fills the creases where the density reaches the floor; a floor above 1 leaves them open.
  constexpr std::array<double, AnimationFrames> creaseFloor{0.2, -0.3, -0.45, -0.5, -0.45, -0.3, 0.05, 2};
  constexpr std::array<double, AnimationFrames> smokeHeat{0.74, 0.58, 0.46, 0.38, 0.32, 0.26, 0.2, 0};
  constexpr double creaseHeat = 0.36;
  const TShape middle = Box(CellSize, CellSize, 2 * CellSize, 2 * CellSize);
  const auto step = static_cast<std::size_t>(frame);
  return Plot(3 * CellSize, [&](int x, int y) -> TPixel {
    const TVec point{x + 0.5, y + 0.5};
    const double outside = std::max(middle.Distance(point), 0.0) / 15;
    const double density = Swell(point) - 1.05 * outside * outside * outside;
    const double depth = (density - thinning.at(step)) / (1 - thinning.at(step));
    if (depth < 0) {
      // Filled creases make a full blast read as one cloud rather than as separate balls.
      return density >= creaseFloor.at(step) ? TPixel(Ramp(Heat, smokeHeat.at(step))) : std::nullopt;
    }
    const double light = Swell(point + TVec{1, 1}) - 0.4;
    const double warmth = std::lerp(creaseHeat, heat.at(step), std::min(0.2 + 1.3 * depth, 1.0));
    return Lit(Ramp(Heat, warmth + 0.16 * light), 0.12 * light);
  });
}

TBitmap Flames(const TFlameColors& colors, int frame) {
  struct TTongue {
    double X;
    double Base;
    double Height;
    double Phase;
  };
  constexpr std::array<TTongue, 3> tongues{{{0, 3, 10, 0}, {-4, 5, 7, 0.35}, {4, 5.2, 7.5, 0.7}}};
  TEasel easel(CellSize);
  for (std::size_t layer = 0; layer < colors.size(); ++layer) {
    const double size = 1 - 0.22 * static_cast<double>(layer);
    for (const TTongue& tongue : tongues) {
      const double phase = (1.0 * frame / AnimationFrames + tongue.Phase) * FullTurn;
      const double height = tongue.Height * size * (1 + 0.2 * std::sin(phase));
      const double radius = (1.4 + tongue.Height * 0.27) * size;
      const TShape drop = Disc({}, radius) | Symmetric({{0, -height}, {radius * 0.92, -radius * 0.35}});
      const TShape licking{[=](TVec p) {
        return drop.Distance({p.X + 0.16 * p.Y * std::sin(phase + p.Y * 0.45), p.Y});
      }};
      easel.Flat(Moved(licking, {tongue.X, tongue.Base - 0.5}), colors.at(layer));
    }
  }
  return easel.Picture();
}

}  // namespace

TBitmap Fireball(int size, int frame, int flashFrames) {
  const double radius = size / 2.0;
  TEasel easel(size);
  if (frame > 0) {
    Sparks(easel, size / 4, radius - 0.5, Age(frame));
  }
  Billow(easel, radius, frame);
  if (frame < flashFrames) {
    easel.Flat(Star({}, 8, radius * (0.7 + 0.2 * frame), radius * 0.22, 0.06 * frame), Sunlight);
  }
  return easel.Picture();
}

TBitmap SparkSheet() {
  return Sheet(CellSize, AnimationFrames, 1, [](int frame) { return Fireball(CellSize, frame); });
}

TBitmap FlameBurstSheet() {
  return Sheet(TankSize, AnimationFrames, 1, [](int frame) {
    constexpr int petals = 9;
    const double age = Age(frame);
    const double reach = 4 + 8 * std::sqrt(age);
    const double width = 4.2 - 3 * age * age;
    TEasel easel(TankSize);
    for (std::size_t layer = 0; layer < TreeFlames.size(); ++layer) {
      const double size = width - 0.95 * static_cast<double>(layer);
      for (int i = 0; i < petals && size > 0; ++i) {
        easel.SetPose({.Turns = (i + 0.4 * Noise(i, 9)) / petals + 0.06 * age});
        const TShape petal = Disc({}, size) | Polygon({{size * 0.5, -size * 2}, {size, 0}, {-size, 0}});
        easel.Flat(Moved(petal, {0, width - reach * (1.05 + 0.2 * Noise(i, 4))}), TreeFlames.at(layer));
      }
    }
    return easel.Picture();
  });
}

TBitmap ShellBurstSheet() {
  return Sheet(TankSize, AnimationFrames, 1, [](int frame) {
    TEasel easel(TankSize);
    if (frame < 5) {
      easel.Flat(Ring({}, 7 + 2 * frame, 2 - 0.3 * frame), Mix(Sunlight, Steel, Age(frame)));
    }
    Sparks(easel, 11, 15, Age(frame));
    Billow(easel, 12, frame);
    return easel.Picture();
  });
}

TBitmap WreckSheet() {
  constexpr int size = 3 * CellSize;
  return Sheet(size, AnimationFrames, 1, [](int frame) {
    constexpr int shards = 7;
    TEasel easel(size);
    for (int i = 0; i < shards && frame > 1; ++i) {
      const TVec place = Polar((i + Noise(i, 8)) / shards, 10 + 11 * std::sqrt(Age(frame)));
      easel.Solid(Star(place, 2, 2.8 - Age(frame), 1.4, Noise(i, 6) + 0.11 * frame), Iron, 1, 0);
    }
    // A thrown wreck loops the frames from the second on, so only the first may flash.
    TBitmap picture = Fireball(size, frame, 1);
    picture.Paste(easel.Picture(), 0, 0);
    return picture;
  });
}

TBitmap BlastSheet() {
  return Sheet(3 * CellSize, 1, AnimationFrames, BlastFrame);
}

TBitmap FireSheet() {
  return Sheet(CellSize, AnimationFrames, 3, [](int index) {
    constexpr std::array<TFlameColors, 3> sides{TreeFlames, EnemyFlames, PlayerFlames};
    return Flames(sides.at(static_cast<std::size_t>(index / AnimationFrames)), index % AnimationFrames);
  });
}

}  // namespace tarnvik::art
