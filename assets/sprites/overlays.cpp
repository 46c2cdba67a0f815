// What is drawn with a tank: its arrival, the armours under it and the bubbles over it.
// The tank covers the middle of an armour, so an armour must be told by its rim.
#include <cmath>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr int ArrivalFrames = 6;
constexpr int ArmourFrames = 4;
constexpr int BubbleSize = 48;

TBitmap Float(int frame) {
  TEasel easel(TankSize);
  const TShape tube = Box(-15.6, -15.6, 15.6, 15.6, 8) - Box(-9, -9, 9, 9, 4);
  easel.Solid(tube, {255, 112, 48}, 2.5, 0);
  easel.Shade(tube & Star({}, 4, 60, 4.5, frame / (4.0 * ArmourFrames)), 0.85);
  return easel.Picture().Outlined();
}

TBitmap SpikedTracks(int direction) {
  TEasel easel(TankSize, {.Turns = direction / 4.0});
  easel.Solid(Pair(Box(7, -14, 14, 15, 2)), Lit(Gold, -0.1), 1, 0);
  for (int y = -12; y <= 13; y += 5) {
    easel.Solid(Pair(Polygon({{11, y - 2.0}, {17.5, y + 0.5}, {11, y + 3.0}})), Snow, 0.8, 0.5);
  }
  return easel.Picture().Outlined();
}

TShape Crescent() {
  return Disc({0, 2}, 17) - Disc({0, 11}, 20.5);
}

TBitmap MoonShield(int direction) {
  TEasel easel(TankSize, {.Turns = direction / 4.0});
  easel.Solid(Crescent() & Box(-15, -16, 15, 0), {255, 244, 184}, 2, 0);
  return easel.Picture().Outlined();
}

TBitmap SeaAura(int frame) {
  TEasel easel(TankSize);
  easel.Flat(Box(-16, -16, 16, 16, 8), [frame](TVec p) {
    const double swirl =
        std::sin(6 * std::atan2(p.Y, p.X) + 0.7 * Length(p) - FullTurn * frame / ArmourFrames);
    return swirl > 0 ? Mix({50, 150, 255}, Snow, swirl * swirl * swirl)
                     : Mix({50, 150, 255}, {30, 64, 190}, -swirl);
  });
  return easel.Picture();
}

TBitmap Invincible(int frame) {
  constexpr int comets = 3;
  constexpr int tail = 12;
  TEasel easel(BubbleSize);
  easel.Flat(Ring({}, 20.5, 1.3), [](TVec p) { return Lit(Amber, 0.35 - (p.X + p.Y) / 70); });
  for (int comet = 0; comet < comets; ++comet) {
    const double head = (comet + 1.0 * frame / AnimationFrames) / comets;
    for (int i = tail; i > 0; --i) {
      easel.Flat(Disc(Polar(head - 0.011 * i, 20.5), 2 - 0.1 * i), Mix(Sunlight, Gold, 1.5 * i / tail));
    }
    easel.Flat(Star(Polar(head, 20.2), 4, 4.2, 1.5), Sunlight);
  }
  return easel.Picture();
}

// A cage of ice; as it thaws the frost clears and the cage falls into dripping pieces.
TBitmap Frozen(int frame, bool thawing) {
  constexpr int crystals = 12;
  const TShape block = Star({}, 4, 20, 20, 1.0 / 16);
  TEasel easel(BubbleSize);
  if (!thawing) {
    easel.Solid(block - Grown(block, -2), Frost, 1, 0);
  }
  for (int i = 0; i < crystals; ++i) {
    const double turns = 1.0 * i / crystals;
    const double shine = std::cos((turns - 1.0 * frame / AnimationFrames) * FullTurn);
    const double length = (thawing ? 2.6 + shine : 4) + 1.2 * (i % 2);
    easel.Solid(Star(Polar(turns, 18), 2, length, 2.2, turns), Mix(Mix(Sea, Frost, 0.7), Snow, shine), 1.6,
                0);
  }
  for (int i = 0; thawing && i < 3; ++i) {
    easel.Flat(Disc({10.0 * i - 10, 15.0 + (frame + 3 * i) % AnimationFrames}, 1.2), Frost);
  }
  TBitmap picture = Plot(BubbleSize, [&](int x, int y) -> TPixel {
    const bool inside = block.Distance({x - 23.5, y - 23.5}) < 0;
    const bool glare = (x + y + 24 - 3 * frame) % 24 < 3;
    const bool rime = x % 2 == 0 && y % 2 == 0 && Length({x - 23.5, y - 23.5}) > 12;
    return inside && !thawing && (glare ? (x + y) % 2 == 0 : rime) ? TPixel(Frost) : std::nullopt;
  });
  picture.Paste(easel.Picture().Outlined(Lit(Sea, -0.3)), 0, 0);
  return picture;
}

}  // namespace

// A landing mark: rings close in on a turning beacon, between four corner brackets.
TBitmap ArrivalSheet() {
  return Sheet(TankSize, ArrivalFrames, 1, [](int frame) {
    const double phase = 1.0 * frame / ArrivalFrames;
    TEasel easel(TankSize);
    easel.Flat(Box(-15, -15, 15, 15, 2) - Box(-13, -13, 13, 13) - Box(-8, -16, 8, 16) - Box(-16, -8, 16, 8),
               Mix(Snow, Gold, 0.5 + 0.5 * std::sin(phase * FullTurn)));
    easel.Flat(Ring({}, 13 - 9 * phase, 1.2 + 1.4 * phase), Mix(Sea, Frost, 0.4 + phase));
    easel.Solid(Star({}, 3, 7, 2.4, phase / 3), Snow, 1.2, 0.5);
    return easel.Picture().Outlined();
  });
}

TBitmap ArmourSheet() {
  return Sheet(TankSize, ArmourFrames, 4, [](int index) {
    const int step = index % ArmourFrames;
    switch (index / ArmourFrames) {
      case 0:
        return Float(step);
      case 1:
        return SpikedTracks(step);
      case 2:
        return MoonShield(step);
      default:
        return SeaAura(step);
    }
  });
}

TBitmap BubbleSheet() {
  return Sheet(BubbleSize, AnimationFrames, 3, [](int index) {
    const int row = index / AnimationFrames;
    return row == 0 ? Invincible(index) : Frozen(index % AnimationFrames, row == 2);
  });
}

}  // namespace tarnvik::art
