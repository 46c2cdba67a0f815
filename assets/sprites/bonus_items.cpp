// The bonus items. The badge tells the class (green upgrade, blue armour, dark treasure, violet
// event, red weapon) and the emblem tells the item.
#include <array>
#include <string_view>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

enum class TBadge { Upgrade, Armour, Treasure, Event, Weapon };

void Badge(TEasel& easel, TBadge badge) {
  const auto plate = [&easel](const TShape& shape, TRgb rim, TRgb field) {
    easel.Solid(shape, rim, 1.5, 0);
    easel.Flat(Grown(shape, -2), [field](TVec p) { return Lit(field, -0.2 - (p.X + p.Y) / 110); });
  };
  const TShape square = Box(-15, -15, 15, 15, 4);
  const TShape octagon = Star({}, 4, 16.2, 16.2, 1.0 / 16);
  switch (badge) {
    case TBadge::Upgrade:
      plate(square, {176, 226, 150}, {40, 122, 70});
      break;
    case TBadge::Armour:
      plate(Disc({}, 15.2), Frost, {34, 78, 160});
      break;
    case TBadge::Treasure:
      plate(Box(-15, -15, 15, 15, 8), Brass, Slate);
      break;
    case TBadge::Event:
      plate(octagon, {216, 190, 250}, {112, 64, 172});
      break;
    case TBadge::Weapon:
      plate(Box(-15, -15, 15, 15, 1), {240, 170, 120}, {134, 40, 42});
      break;
  }
}

void Bolt(TEasel& easel) {
  easel.Solid(Polygon({{1, -11}, {7, -11}, {2, -2.5}, {8, -2.5}, {-5, 12}, {-1.5, 2}, {-7.5, 2}}), Gold);
}

void Shield(TEasel& easel) {
  easel.Solid(Symmetric({{0, -11}, {9, -8}, {9, 1}, {6, 7}, {0, 11.5}}), Silver, 2, 1.5);
  easel.Flat(Box(-2, -6, 2, 6) | Box(-6, -2, 6, 2), Sea);
}

void Cartridge(TEasel& easel, double x, double halfWidth, double top, double bottom) {
  const double neck = top + halfWidth * 2;
  easel.Solid(
      Moved(Symmetric({{0.3, top}, {halfWidth * 0.8, top + halfWidth}, {halfWidth, neck + 1}}), {x, 0}),
      Orange, halfWidth);
  easel.Solid(Box(x - halfWidth, neck, x + halfWidth, bottom), Gold, halfWidth * 0.7, 0.8);
  easel.Shade(Box(x - halfWidth, bottom - 3, x + halfWidth, bottom - 2), -0.5);
}

void Power(TEasel& easel) {
  easel.Solid(Star({0, -1}, 10, 12, 7), {255, 240, 200}, 1, 0);
  Cartridge(easel, 0, 4, -11, 11);
}

void Chevrons(TEasel& easel) {
  for (const double y : {2.0, -4.5, -11.0}) {
    easel.Solid(Symmetric({{0, y}, {9, y + 5}, {9, y + 9.5}, {0, y + 4.5}}), y < -10 ? Snow : Gold, 1);
  }
}

void SideBySide(TEasel& easel, void (*left)(TEasel&), void (*right)(TEasel&)) {
  easel.SetPose({.Offset = {-5.5, -4}, .Scale = 0.68});
  left(easel);
  easel.SetPose({.Offset = {5.5, -4}, .Scale = 0.68});
  right(easel);
}

void LifeRing(TEasel& easel) {
  easel.Solid(Ring({}, 7.5, 6), {255, 112, 48}, 3);
  easel.Shade(Ring({}, 7.5, 6) & (Box(-2.5, -12, 2.5, 12) | Box(-12, -2.5, 12, 2.5)), 0.85);
}

void SpikedWheel(TEasel& easel) {
  easel.Solid(Star({}, 10, 12.4, 7), Snow, 1);
  easel.Solid(Disc({}, 7.6), Iron, 2, 0.5);
  easel.Solid(Ring({}, 3.4, 3), Gold, 1.2, 0);
}

void Moon(TEasel& easel) {
  easel.Solid(Disc({}, 10.5) - Disc({5, -3.5}, 8.6), {255, 244, 184}, 2);
  easel.Flat(Star({4.5, -3.5}, 4, 4, 1.3), Snow);
}

void Pearl(TEasel& easel) {
  for (const double turns : {-0.18, 0.18, -0.09, 0.09, 0.0}) {
    easel.Solid(Line({0, 6}, TVec{0, 4} + Polar(turns, 10.5 - 12 * turns * turns), 5.4), {80, 208, 240}, 2.5,
                0.5);
  }
  easel.Solid(Box(-5, 6, 5, 10, 1.5), {80, 208, 240});
  easel.Solid(Disc({0, 2}, 4.2), {255, 240, 244}, 4);
}

void Coin(TEasel& easel, TVec centre, double radius, TRgb metal) {
  easel.Solid(Disc(centre, radius), metal, 1.6);
  easel.Solid(Star(centre, 4, radius - 2, 1.6), Lit(metal, 0.4), 1, 0.5);
}

void SilverCoins(TEasel& easel) {
  Coin(easel, {4, -5.5}, 6, Silver);
  Coin(easel, {-4, -3}, 6.4, Silver);
}

void Ingots(TEasel& easel) {
  for (const TVec place : {TVec{-5.5, 0}, TVec{5.5, 0}, TVec{0, -6}}) {
    easel.Solid(Moved(Symmetric({{3.8, -4}, {5.6, 2}}), place), Gold, 1.5);
  }
}

void Gem(TEasel& easel) {
  const TShape gem = Symmetric({{5.5, -11}, {10, -6}, {0, 4.5}});
  easel.Solid(gem, {90, 226, 240}, 1);
  easel.Shade(gem & Box(-11, -11, 11, -6), 0.5);
  easel.Shade(Polygon({{4, -6}, {10, -6}, {0, 4.5}}), -0.3);
  easel.Shade(Symmetric({{0, -11}, {4, -6}, {0, 4}}), 0.3);
}

void Halo(TEasel& easel) {
  easel.Solid(Ring({}, 9.5, 2.4), Gold, 1.2);
  easel.Solid(Star({}, 4, 8, 2.6), Sunlight, 1);
  for (int i = 0; i < 3; ++i) {
    easel.Flat(Star(Polar(0.125 + i / 3.0, 9.5), 4, 4, 1.5), Sunlight);
  }
}

void Fort(TEasel& easel) {
  easel.Solid(Polygon({{-2, -11}, {9, -11}, {6, -7.5}, {9, -4}, {-2, -4}}), {244, 60, 56}, 1);
  easel.Solid(Box(-3, -12, -1, 4), Snow, 1);
  easel.Solid(Box(-10, -1, 10, 10) - Pair(Box(2, -2, 6, 2)), Silver);
  easel.Flat(Box(-2, 5, 2, 13, 2) & Box(-3, 0, 3, 10), Ink);
}

void Snowflake(TEasel& easel) {
  const TShape arm = Line({}, {0, -11}, 2) | Pair(Line({0, -5.5}, {3.2, -8.5}, 1.5));
  for (int i = 0; i < 6; ++i) {
    easel.SetPose({.Turns = i / 6.0});
    easel.Solid(arm, Lit(Frost, 0.5), 0.7, 0);
  }
}

void Bomb(TEasel& easel) {
  easel.Flat(Disc({-2, 2.5}, 9), Lit(Violet, 0.55));
  easel.Solid(Line({1, -1}, {4, -4.5}, 4), Silver);
  easel.Solid(Disc({-2, 2.5}, 8), Iron, 7, 0);
  easel.Flat(Star({6.5, -7}, 7, 5.5, 2.4), Amber);
  easel.Flat(Disc({6.5, -7}, 1.8), Sunlight);
}

void SpareTank(TEasel& easel) {
  easel.Solid(Box(1, -9, 11, -7), Silver, 1);
  easel.Solid(Box(-6, -11, 3, -4, 2.5), Amber, 2);
  easel.Solid(Box(-10, -3, 10, 3, 3), Steel);
  easel.Solid(Box(-10, -6, 9, -2, 1), Amber);
  for (const double x : {-6.0, -2.0, 2.0, 6.0}) {
    easel.Flat(Disc({x, 0.5}, 1.2), Ink);
  }
}

void Crate(TEasel& easel) {
  for (const double x : {-6.0, 0.0, 6.0}) {
    Cartridge(easel, x, 2, -11, 3);
  }
  easel.Solid(Box(-10, -1, 10, 11, 1), Olive, 1.5);
  easel.Flat(Box(-6, 3, 6, 5) | Box(-4, 6, 4, 7), Snow);
}

void Tracers(TEasel& easel) {
  for (const TVec tip : {TVec{-7, -5}, TVec{0, -10}, TVec{7, -5}}) {
    easel.Solid(Moved(Symmetric({{2, 3}, {0.4, 17}}), tip), Lime, 1, 0.5);
    easel.Solid(Line(tip, tip + TVec{0, 4}, 4), Sunlight, 2, 0.5);
  }
}

void Flame(TEasel& easel) {
  const TShape flame =
      Disc({0, 4}, 7.5) | Polygon({{-7.4, 3}, {-7, -5}, {-3.5, -2}, {1, -12}, {4, -3}, {7, -6}, {7.4, 3}});
  easel.Solid(flame, Orange, 1);
  easel.Flat(Disc({0, 5.5}, 4.8) | Polygon({{-4.6, 4}, {0.6, -5}, {4.6, 4}}), Gold);
  easel.Flat(Disc({0, 7}, 2.6) | Polygon({{-2.4, 6}, {0, 1}, {2.4, 6}}), Sunlight);
}

void Dart(TEasel& easel) {
  easel.SetPose({.Turns = 0.125});
  easel.Flat(Pair(Line({5, 0}, {5, 5}, 1.2) | Line({8, -3}, {8, 3}, 1.2)), Frost);
  easel.Solid(Symmetric({{1, 5}, {5, 13}, {0, 11}}), Sea, 1);
  easel.Solid(Symmetric({{0, -15.5}, {5, -5}, {2, -6}, {2, 11}}), Lit(Frost, 0.4));
}

void Missile(TEasel& easel) {
  easel.Flat(Star({-5, 5}, 8, 8, 4), Amber);
  easel.Flat(Star({-5, 5}, 8, 5, 2.6), Sunlight);
  easel.SetPose({.Offset = {1, -1}, .Turns = 0.125});
  easel.Solid(Symmetric({{3, -1}, {7, 5}, {7, 7}, {3, 5}}), Steel, 1);
  easel.Solid(Box(-4, -7, 4, 6, 1.5), Snow, 3);
  easel.Solid(Symmetric({{0, -14}, {3, -10}, {4, -6}}), {255, 84, 64}, 2, 0.6);
}

void Mine(TEasel& easel) {
  for (int i = 0; i < 8; ++i) {
    easel.Solid(Line({}, Polar(i / 8.0, 10.5), 2.4), Snow, 1.2, 0.8);
  }
  easel.Solid(Disc({}, 8), Olive, 5);
  easel.Solid(Disc({}, 3.6), Iron, 1, 0);
  easel.Flat(Disc({}, 2), Gold);
}

struct TItem {
  TBadge Class;
  void (*Emblem)(TEasel&);
  std::string_view Label{};
};

constexpr std::array<TItem, 25> Items{{
    {TBadge::Upgrade, Bolt},
    {TBadge::Upgrade, Shield},
    {TBadge::Upgrade, Power},
    {TBadge::Upgrade, Chevrons},
    {TBadge::Upgrade, [](TEasel& easel) { SideBySide(easel, Bolt, Power); }, "MAX"},
    {TBadge::Armour, LifeRing},
    {TBadge::Armour, SpikedWheel},
    {TBadge::Armour, Moon},
    {TBadge::Armour, Pearl},
    {TBadge::Treasure,
     [](TEasel& easel) {
       Coin(easel, {0, -4}, 7, {214, 126, 70});
     },
     "200"},
    {TBadge::Treasure, SilverCoins, "500"},
    {TBadge::Treasure, Ingots, "1000"},
    {TBadge::Treasure, Gem, "2000"},
    {TBadge::Event, Halo},
    {TBadge::Event, Fort},
    {TBadge::Event, Snowflake},
    {TBadge::Event, Bomb},
    {TBadge::Event, SpareTank, "+1"},
    {TBadge::Upgrade, [](TEasel& easel) { SideBySide(easel, Crate, Shield); }, "MAX"},
    {TBadge::Weapon, Crate},
    {TBadge::Weapon, Tracers},
    {TBadge::Weapon, Flame},
    {TBadge::Weapon, Dart},
    {TBadge::Weapon, Missile},
    {TBadge::Weapon, Mine},
}};

constexpr std::string_view Letters = "0125+MAX";
constexpr int LetterPitch = 6;
constexpr std::array<std::string_view, 7> LetterRows{
    ".###. ..##. ####. ##### ..... #...# .###. ##.## ", "##.## .###. ...## ##... ..#.. ##.## ##.## ##.## ",
    "##.## ..##. ...## ####. ..#.. ##### ##.## .###. ", "##.## ..##. .###. ...## ##### ##### ##### ..#.. ",
    "##.## ..##. ##... ...## ..#.. ##.## ##.## .###. ", "##.## ..##. ##... ...## ..#.. ##.## ##.## ##.## ",
    ".###. .#### ##### ####. ..... ##.## ##.## ##.## ",
};

TBitmap Lettering(std::string_view text) {
  constexpr int top = 20;
  TBitmap picture(TankSize, TankSize);
  int left = (TankSize - static_cast<int>(text.size()) * LetterPitch) / 2;
  for (const char letter : text) {
    int y = top;
    for (const std::string_view row : LetterRows) {
      int x = left;
      for (const char dot : row.substr(Letters.find(letter) * LetterPitch, LetterPitch)) {
        picture.Set(x++, y, dot == '#' ? TPixel(Sunlight) : std::nullopt);
      }
      ++y;
    }
    left += LetterPitch;
  }
  return picture.Outlined();
}

}  // namespace

TBitmap BonusSheet() {
  return Sheet(TankSize, static_cast<int>(Items.size()), 1, [](int kind) {
    const TItem& item = Items.at(static_cast<std::size_t>(kind));
    TEasel easel(TankSize);
    Badge(easel, item.Class);
    item.Emblem(easel);
    TBitmap picture = easel.Picture().Outlined();
    picture.Paste(Lettering(item.Label), 0, 0);
    return picture;
  });
}

}  // namespace tarnvik::art
