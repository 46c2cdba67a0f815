// The tanks. A family of enemies has a silhouette and a paint of its own; veterans are darker and wear
// red-tipped skirts; carriers have a white top and a glowing green cargo pod.
// Hulls stay within 13 pixels of the centre so that an armour drawn underneath still shows.
#include <array>

#include "easel.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr int KindsPerFamily = 4;
constexpr int LookCount = 28;

struct TLivery {
  TRgb Hull;
  TRgb Top;
  bool Veteran = false;
};

void Tracks(TEasel& easel, double inner, double outer, int front, int back) {
  easel.Solid(Pair(Box(inner, front, outer, back, 1.4)), Mix(Iron, Steel, 0.4), 1.5, 0);
  for (int y = front + 1; y < back; y += 2) {
    easel.Shade(Pair(Box(inner, y, outer, y + 1)), -0.6);
  }
}

void Wheels(TEasel& easel, double inner, double outer, double y) {
  easel.Solid(Pair(Box(inner, y - 3, outer, y + 3, 1.4)), Lit(Iron, 0.08), 2, 0);
}

void Grille(TEasel& easel, double halfWidth, double top) {
  easel.Shade(Box(-halfWidth, top, halfWidth, top + 1) | Box(-halfWidth, top + 2, halfWidth, top + 3), -0.6);
}

void Barrel(TEasel& easel, double x, double halfWidth, double tip, double root) {
  easel.Solid(Box(x - halfWidth, tip, x + halfWidth, root), Silver, halfWidth, 1.2);
}

void Skirts(TEasel& easel, const TLivery& livery, double outer, double front, double back) {
  if (livery.Veteran) {
    easel.Solid(Pair(Box(outer - 4, front, outer, back, 1)), Lit(livery.Hull, -0.15));
    easel.Solid(Pair(Box(outer - 4, front, outer, front + 4, 1)), {255, 62, 54}, 1, 0);
    easel.Flat(Pair(Box(outer - 4, front + 4, outer, front + 5)), Snow);
  }
}

void Player(TEasel& easel, TRgb paint, bool upgraded) {
  Tracks(easel, 7, 12, -11, 13);
  easel.Solid(Symmetric({{4, -12}, {8, -8}, {8, 10}, {6, 12}}), Lit(paint, -0.14), 1.6);
  Grille(easel, 4, 8);
  easel.Flat(Pair(Box(4, -9, 6, -7)), Sunlight);
  if (upgraded) {
    easel.Solid(Pair(Polygon({{8, -13}, {13, -8}, {13, 6}, {11, 10}, {8, 7}})), paint, 1.4);
    easel.Flat(Pair(Box(10, -6, 11, 5)), Snow);
    Barrel(easel, -2, 1, -15, -3);
    Barrel(easel, 2, 1, -15, -3);
    easel.Solid(Symmetric({{4, -7}, {7, -2}, {7, 4}, {4, 8}}), Lit(paint, 0.1), 2.5, 2);
    easel.Flat(Star({0, 1}, 4, 5.2, 1.9), Snow);
    return;
  }
  easel.Solid(Pair(Box(8, -3, 12, 5, 1)), paint);
  Barrel(easel, 0, 1.3, -14, -3);
  easel.Solid(Box(-2, -15, 2, -12, 0.5), Silver, 1, 0);
  easel.Solid(Box(-6, -5, 6, 7, 4.5), Lit(paint, 0.08), 3.5, 2);
  easel.Solid(Disc({0, 1.5}, 2.2), Snow, 1.5, 0.6);
}

void Trooper(TEasel& easel, const TLivery& livery) {
  Tracks(easel, 6, 11, -10, 12);
  easel.Solid(Box(-7, -9, 7, 11, 1), livery.Hull, 1.5);
  Skirts(easel, livery, 12, -8, 9);
  Grille(easel, 4, 7);
  Barrel(easel, 0, livery.Veteran ? 1.6 : 1, -15, -3);
  easel.Solid(Disc({0, -0.5}, 5.4), livery.Top, 3.5, 2);
  easel.Solid(Disc({0, 0}, 1.7), Crimson, 1.5, 0.5);
}

void Scout(TEasel& easel, const TLivery& livery) {
  Wheels(easel, 5, 10, -7);
  Wheels(easel, 7, 12, 9);
  easel.Solid(Symmetric({{2, -11}, {5, -7}, {5, 0}, {8, 6}, {7, 12}}), livery.Hull, 2);
  Skirts(easel, livery, 11, -3, 7);
  Grille(easel, 4, 8);
  for (const double x : {-2.0, 2.0}) {
    Barrel(easel, x, 1, -15, 0);
  }
  easel.Solid(Symmetric({{3, -4}, {5, 1}, {4, 6}}), livery.Top, 2, 1.6);
  easel.Flat(Box(-2, -1, 2, 1), Crimson);
}

void Burner(TEasel& easel, const TLivery& livery) {
  Tracks(easel, 7, 12, -8, 8);
  easel.Solid(Disc({0, -1}, 9.5), livery.Hull, 4);
  Skirts(easel, livery, 13, -8, 5);
  easel.Solid(Pair(Box(2, 3, 9, 14, 3.4)), Rust, 3.4, 1.5);
  easel.Flat(Pair(Box(2, 8, 9, 9)), Brass);
  easel.Solid(Symmetric({{4, -14}, {2, -9}, {2, -3}}), Steel, 1.8);
  easel.Flat(Box(-2, -15, 2, -13), Gold);
  easel.Solid(Disc({0, -2}, 5), livery.Top, 4, 1.6);
  easel.Flat(Disc({0, -2}, 1.5), Orange);
}

void Breaker(TEasel& easel, const TLivery& livery) {
  Tracks(easel, 7, 13, -13, -1);
  Tracks(easel, 7, 13, 2, 14);
  easel.Solid(Symmetric({{7, -10}, {9, -7}, {9, 13}}), livery.Hull, 1.5);
  Skirts(easel, livery, 13, -7, 9);
  easel.Solid(Symmetric({{4, -3}, {7, 1}, {7, 11}}), livery.Top, 2.4, 2);
  Barrel(easel, 0, 2, -13, 0);
  easel.Solid(Box(-4, -15, 4, -12, 0.6), Silver, 1.2);
  easel.Solid(Box(-3, -3, 3, 3, 1), Iron);
  easel.Flat(Pair(Box(2, 5, 5, 6)), Crimson);
}

void Launcher(TEasel& easel, const TLivery& livery) {
  Tracks(easel, 6, 11, 0, 14);
  Wheels(easel, 4, 8, -10);
  easel.Solid(Box(-6, -7, 6, 13, 1), Lit(livery.Hull, -0.2));
  easel.Solid(Symmetric({{3, -14}, {5, -11}, {5, -5}}), livery.Hull, 1.6);
  easel.Flat(Box(-3, -11, 3, -9), Ink);
  for (const double x : {-10.0, -6.0, 6.0, 10.0}) {
    easel.Solid(Moved(Symmetric({{0, -9}, {2, -5}, {2, -2}}), {x, 0}), livery.Veteran ? Crimson : Silver, 1.4,
                0.5);
  }
  easel.Solid(Box(-5, 0, 5, 4), Iron);
  easel.Solid(Pair(Box(3, -4, 12, 8, 1)), livery.Top, 1.5, 1.8);
  easel.Shade(Pair(Box(7, -3, 8, 7)), -0.45);
  Skirts(easel, livery, 13, 1, 12);
}

void Sapper(TEasel& easel, const TLivery& livery) {
  Tracks(easel, 6, 11, -6, 11);
  easel.Solid(Pair(Polygon({{3, -7}, {7, -10}, {5, -15}, {11, -11}, {10, -4}})), Silver, 1.3);
  easel.Solid(Symmetric({{4, -10}, {10, -2}, {10, 4}, {5, 13}}), livery.Hull, 3);
  Skirts(easel, livery, 13, -3, 8);
  easel.Solid(Disc({0, 0.5}, 6), livery.Top, 3, 1.6);
  easel.Solid(Star({0, 0.5}, 6, 4.8, 2.8), Iron, 1, 0);
  easel.Flat(Disc({0, 0.5}, 1.4), Crimson);
  Grille(easel, 3, 8);
}

struct TFamily {
  void (*Draw)(TEasel&, const TLivery&);
  TRgb Paint;
  TRgb VeteranPaint;
};

constexpr std::array<TFamily, 6> Families{{
    {Trooper, {146, 156, 168}, {92, 100, 116}},
    {Scout, {190, 178, 150}, {134, 116, 96}},
    {Burner, {206, 66, 62}, {142, 34, 54}},
    {Breaker, {96, 124, 176}, {58, 74, 128}},
    {Launcher, {168, 180, 88}, {116, 126, 54}},
    {Sapper, {158, 112, 204}, {102, 62, 152}},
}};

void Enemy(TEasel& easel, int kind) {
  const TFamily& family = Families.at(static_cast<std::size_t>(kind / KindsPerFamily));
  const bool carrier = (kind & 1) != 0;
  const bool veteran = (kind & 2) != 0;
  const TRgb paint = veteran ? family.VeteranPaint : family.Paint;
  family.Draw(easel, {paint, carrier ? Snow : Lit(paint, 0.1), veteran});
  if (carrier) {
    easel.Solid(Box(-5, 8, 5, 14, 1.5), Lit(Lime, -0.08), 1);
    easel.Shade(Pair(Box(2, 8, 3, 14)), -0.5);
  }
}

}  // namespace

TBitmap TankPicture(int look, int direction) {
  TEasel easel(TankSize, {.Turns = direction / 4.0});
  if (look < PlayerLookCount) {
    Player(easel, look < 2 ? Amber : Teal, look % 2 == 1);
  } else {
    Enemy(easel, look - PlayerLookCount);
  }
  return easel.Picture().Outlined();
}

TBitmap TankSheet() {
  const TBitmap normal = Sheet(TankSize, LookCount, DirectionCount,
                               [](int index) { return TankPicture(index % LookCount, index / LookCount); });
  TBitmap sheet(normal.Width(), normal.Height() * 2);
  sheet.Paste(normal, 0, 0);
  sheet.Paste(normal.Tinted(Sunlight, 0.68), 0, normal.Height());
  return sheet;
}

}  // namespace tarnvik::art
