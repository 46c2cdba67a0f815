// The five shots and the mines. Each shot has a shape and a colour that no other has.
#include <array>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr int MineLevels = 4;
constexpr int MineFrames = 4;

TBitmap ShotSheet(int frames, void (*draw)(TEasel&, int frame), TRgb outline) {
  return Sheet(CellSize, frames * DirectionCount, 1, [=](int index) {
    const int direction = index / frames;
    TEasel easel(CellSize, {.Turns = direction / 4.0});
    draw(easel, index % frames);
    return easel.Picture().Outlined(outline);
  });
}

void NormalShot(TEasel& easel, int frame) {
  easel.Flat(Symmetric({{1.8, 1}, {0.4, 5.5 + frame}}), frame == 0 ? Orange : Amber);
  easel.Solid(Box(-2, -4, 2, 3, 1.8), {255, 238, 170}, 1.4, 0);
}

void RapidShot(TEasel& easel, int frame) {
  for (const double side : {-1.0, 1.0}) {
    const double lead = frame == 0 ? side : -side;
    easel.Flat(Box(2 * side - 1, lead - 5, 2 * side + 1, lead + 5),
               [lead](TVec p) { return Mix(Sunlight, Lime, (p.Y - lead + 4) / 5); });
  }
}

void FireShot(TEasel& easel, int frame) {
  const double flick = frame == 0 ? 1 : -1;
  easel.Flat(Disc({0, -2}, 4.4) | Polygon({{4.2, -1}, {3 * flick, 7}, {0, 3.5}, {-3 * flick, 5}, {-4.2, -1}}),
             Orange);
  easel.Flat(Disc({0, -2.3}, 3) | Polygon({{2.6, -1}, {flick, 4}, {-2.6, -1}}), Gold);
  easel.Flat(Disc({0, -2.8}, 1.8), Sunlight);
}

void PiercingShot(TEasel& easel, int /*frame*/) {
  easel.Solid(Symmetric({{1, 1}, {4, 6.5}, {0, 5}}), Sea, 1, 0);
  easel.Solid(Symmetric({{0.3, -7.5}, {2.8, -2}, {1.2, -1}, {1.2, 6}}), Lit(Frost, 0.4), 1, 0);
}

void Rocket(TEasel& easel, int /*frame*/) {
  easel.Flat(Symmetric({{2, 3}, {0.5, 7.5}}), Gold);
  easel.Solid(Symmetric({{2, -1}, {5, 3}, {5, 4}}), Crimson, 1, 0);
  easel.Solid(Box(-3, -4, 3, 3, 1), Snow, 2.2, 0);
  easel.Solid(Symmetric({{0.5, -7}, {2.4, -5}, {3, -2}}), {244, 60, 56}, 1.6, 0);
}

// A higher level is larger, has more prongs and a hotter colour.
TBitmap Mine(int level, double scale, double glow) {
  constexpr std::array<TRgb, MineLevels> shells{Olive, Sea, Orange, Crimson};
  constexpr std::array<int, MineLevels> prongs{0, 3, 4, 8};
  const auto row = static_cast<std::size_t>(level);
  TEasel easel(CellSize, {.Turns = (scale - 1) / 3, .Scale = scale});
  for (int i = 0; i < prongs.at(row); ++i) {
    easel.Solid(Line({}, Polar(1.0 * i / prongs.at(row), 6.2), 2), Silver, 1, 0);
  }
  easel.Solid(Disc({}, 4.6 + 0.15 * level), shells.at(row), 3, 0.5);
  easel.Flat(Disc({}, 2.3), Iron);
  easel.Flat(Disc({}, 1.3 + 1.3 * glow), Mix(Gold, Sunlight, glow));
  return easel.Picture().Outlined();
}

}  // namespace

TBitmap NormalShotSheet() {
  return ShotSheet(2, NormalShot, Ink);
}
TBitmap RapidShotSheet() {
  return ShotSheet(2, RapidShot, Lit(Moss, -0.6));
}
TBitmap FireShotSheet() {
  return ShotSheet(2, FireShot, {150, 34, 26});
}
TBitmap PiercingShotSheet() {
  return ShotSheet(1, PiercingShot, Ink);
}
TBitmap RocketSheet() {
  return ShotSheet(1, Rocket, Ink);
}

TBitmap MineSheet() {
  return Sheet(CellSize, MineFrames, MineLevels + 1, [](int index) {
    constexpr std::array<double, MineFrames> blink{0.5, 1, 0.5, 0};
    const int row = index / MineFrames;
    const int frame = index % MineFrames;
    return row < MineLevels ? Mine(row, 0.46 + 0.18 * frame, 0)
                            : Mine(MineLevels - 1, 1, blink.at(static_cast<std::size_t>(frame)));
  });
}

}  // namespace tarnvik::art
