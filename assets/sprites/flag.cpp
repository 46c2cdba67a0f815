// The flag that the players defend: a swallow-tailed banner in both their colours, on a stone footing.
#include <cmath>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr double PoleX = -9;

void Footing(TEasel& easel, TRgb stone) {
  easel.Solid(Box(-15, -15, 15, 15, 5), stone, 2, 0);
  easel.Flat(Box(-12, -12, 12, 12, 3), Lit(stone, -0.5));
  easel.Solid(Box(PoleX - 4, 9, PoleX + 5, 13, 1.5), Silver);
}

void Banner(TEasel& easel, int frame) {
  const auto swing = [frame](TVec p) {
    return ((p.X - PoleX) / 17 - 1.0 * frame / AnimationFrames) * FullTurn;
  };
  const auto waving = [swing](const TShape& shape) {
    return TShape{[=](TVec p) {
      return shape.Distance({p.X, p.Y - std::sin(swing(p)) * std::min((p.X - PoleX) / 7, 1.5)});
    }};
  };
  const auto folded = [swing](TRgb dye) {
    return [=](TVec p) { return Lit(dye, -0.06 - 0.22 * std::cos(swing(p))); };
  };
  const TShape cloth = Polygon({{PoleX, -11}, {14, -10}, {9, -3}, {14, 4}, {PoleX, 5}});
  easel.Shade(Moved(waving(cloth), {1.5, 2.5}), -0.6);
  easel.Flat(Grown(waving(cloth), 0.8), Ink);
  easel.Flat(waving(cloth), folded(Snow));
  easel.Flat(waving(Grown(cloth, -1.2)), folded(Lit(Teal, -0.25)));
  easel.Flat(waving(Star({-0.5, -3}, 4, 6.4, 2.3)), Gold);
  easel.Solid(Box(PoleX - 1, -12, PoleX + 1, 11), Silver, 1);
  easel.Solid(Disc({PoleX, -12.5}, 2), Gold, 2, 0.5);
}

TBitmap Waving(int frame) {
  TEasel easel(TankSize);
  Footing(easel, {112, 122, 136});
  Banner(easel, frame);
  return easel.Picture().Outlined();
}

TBitmap Guarded(int frame) {
  TEasel easel(TankSize);
  Footing(easel, Amber);
  const double turns = frame / (4.0 * AnimationFrames);
  const TShape rim = Box(-15, -15, 15, 15, 5) - Box(-12, -12, 12, 12, 3);
  easel.Shade(rim & Star({}, 4, 40, 7, turns), 0.85);
  Banner(easel, frame);
  return easel.Picture().Outlined(Gold);
}

TBitmap Falling(int frame) {
  TEasel easel(TankSize);
  Footing(easel, Lit({112, 122, 136}, -0.07 * frame));
  if (frame < 3) {
    easel.SetPose({.Offset = {1.0 * frame, 1.0 * frame}, .Turns = 0.04 * frame, .Scale = 1 - 0.08 * frame});
    Banner(easel, frame);
  } else {
    easel.Flat(Star({}, 9, 13, 7), Lit(Iron, -0.5));
    easel.Solid(Polygon({{1, 0}, {9, -3}, {7, 2}, {11, 6}, {4, 5}}), Lit(Teal, -0.5));
    easel.Solid(Line({PoleX, 10}, {-5, 5}, 2) | Line({-3, 6}, {8, -5}, 2), Steel, 1);
  }
  TBitmap picture = easel.Picture().Outlined();
  picture.Paste(Fireball(TankSize, frame), 0, 0);
  return picture;
}

}  // namespace

TBitmap FlagSheet() {
  return Sheet(TankSize, AnimationFrames, 3, [](int index) {
    const int frame = index % AnimationFrames;
    switch (index / AnimationFrames) {
      case 0:
        return Waving(frame);
      case 1:
        return Falling(frame);
      default:
        return Guarded(frame);
    }
  });
}

}  // namespace tarnvik::art
