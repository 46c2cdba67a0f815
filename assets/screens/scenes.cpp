#include "scenes.h"

#include "landscape.h"
#include "models.h"
#include "noise.h"
#include "paint.h"

namespace tarnvik::art {
namespace {

constexpr QRgb EnemyGrey = 0x76808a;
constexpr QRgb EnemyCrimson = 0x9c3640;

constexpr TWeather Morning{0x28588c, 0xb4c8c4, 0xe8d4a0, 0x7888a4, 0x1c4a62};
constexpr TWeather Dusk{0x16243f, 0xdc9460, 0xf8c080, 0x667498, 0x14293c, 700};
constexpr TWeather Night{0x070d20, 0x23445c, 0x587088, 0x485c80, 0x08141f, 800, 0.3, true};

constexpr TLand Coast{11, 0x4a6238, 0x76803f, 0x6c7078, Snow};
constexpr TLand Snowfield{.Seed = 52,
                          .Ground = 0xdce6ee,
                          .Patches = 0xa8bccc,
                          .Cliffs = 0x76828f,
                          .Peaks = Snow,
                          .Needles = 0x24463e,
                          .DistantPines = 220,
                          .Tufts = 30,
                          .Snowy = true};

void DeadWood(TLandscape& land, const QRectF& area, int count) {
  for (int i = 0; i < count; ++i) {
    const TLot lot{i, count};
    DeadTree(land.At(lot(0, area.left(), area.right()), lot(1, area.top(), area.bottom()), i * 50,
                     lot(2, 0.8, 1.5)));
  }
}

}  // namespace

QImage MeadowScene() {
  TLandscape land({.Seed = 3,
                   .Ground = 0x55803a,
                   .Patches = 0x8ca044,
                   .Cliffs = 0x7a8088,
                   .Peaks = Snow,
                   .NearShore = 56,
                   .Tufts = 1800},
                  Morning);
  Tank(land.At(-3.4, 14.5, -24), Amber, 38);
  Tank(land.At(6.5, 22, -30), Teal, 50);
  House(land.At(19, 46, 35, 1.2), 0xa83c2c);
  House(land.At(25, 54, -20), Brass);
  BrickWall(land.At(4.6, 13.4, 12, 0.6), 8, 2);
  land.Grove({-26, 34, 10, 18}, 9, 1.4);
  return land.Paint();
}

QImage ForestScene() {
  TLandscape land({.Seed = 21,
                   .Ground = 0x38522f,
                   .Patches = 0x66683a,
                   .Cliffs = 0x606c68,
                   .Peaks = Snow,
                   .NearShore = 60,
                   .FarShore = 105,
                   .DistantPines = 1600,
                   .Tufts = 1400},
                  {0x24485a, 0x9cb89c, 0xf0dc98, 0x688484, 0x183c3c, 260, 0.4});
  Tank(land.At(2.2, 15, -148), Amber, 20);
  Tank(land.At(-5, 27, -50), Teal, 15);
  land.Grove({-30, 30, 18, 32}, 34, 2);
  land.Grove({13, 28, 18, 34}, 36, 2);
  Pine(land.At(-9.6, 18, 0, 2.1), 0x2f5c3c, false);
  Pine(land.At(10.6, 20, 0, 2.3), 0x2f5c3c, false);
  return land.Paint();
}

QImage HarbourScene() {
  TLandscape land({.Seed = 34,
                   .Ground = 0x6a6e72,
                   .Patches = 0x585e58,
                   .Cliffs = 0x60666e,
                   .Peaks = Snow,
                   .NearShore = 24,
                   .Tufts = 40},
                  {0x24406a, 0xd8b08c, 0xf0c890, 0x7080a0, 0x183c56, 600});
  Tank(land.At(-3.2, 14.5, -20), Teal, 36);
  for (const TVector& at : {TVector{4.6, 0, 14}, {6, 0, 14.6}, {5.3, 1.1, 14.4}, {7.4, 0, 18}}) {
    Crate(land.At(at.X, at.Z).Part({0, at.Y, 0}, at.X * 70));
  }
  land.At(-34, 66).Block({0, -1, 0}, {26, 2.2, 12}, 0x74767a);
  Crane(land.At(-28, 64, 0, 1.15));
  Ship(land.At(-12, 56, -12, 0.75));
  Lighthouse(land.At(27, 66, 0, 1.2));
  for (int i = 0; i < 7; ++i) {
    House(land.At(-4 + 7.5 * i, 128 + i % 2 * 5, i * 9, 1.3), i % 3 == 0 ? Brass : Rust);
  }
  QImage picture = land.Paint();
  land.Light(picture, {27, 19.3, 66}, 7, Tint(Brass, 90));
  return picture;
}

QImage DesertScene() {
  TLandscape land({.Seed = 47,
                   .Ground = 0xc09a5c,
                   .Patches = 0xa47c48,
                   .Cliffs = 0xa2623c,
                   .Peaks = 0xc08450,
                   .NearShore = 900,
                   .FarShore = 60,
                   .Mountains = 80,
                   .DistantPines = 0,
                   .Tufts = 1500},
                  {0x3a5c84, 0xe0b47c, 0xe8c890, 0x847c8c, 0x305860, 520, 0.35});
  Tank(land.At(3, 14.5, -158), Amber, -32);
  Tank(land.At(-9, 36, -30), EnemyGrey, -5);
  BrickWall(land.At(-8.6, 16, -14), 6, 5);
  DeadTree(land.At(-11, 24, 0, 1.3));
  for (int i = 0; i < 26; ++i) {
    const TLot lot{i, 8};
    const double z = lot(0, 16, 90);
    const double x = z * lot(1, 0.3, 0.6) * (i % 2 == 0 ? 1 : -1);
    Rock(land.At(x, z, i * 30, z * z / 900 * lot(2, 0.4, 1.3)), 0xa8704a, i);
  }
  return land.Paint();
}

QImage TundraScene() {
  TLandscape land(Snowfield, {0x0c1834, 0x507898, 0x8c98a4, 0x647ca4, 0x14304a, 800, 0.3, true});
  Tank(land.At(-3, 14.5, -26), Teal, 42);
  Tank(land.At(6, 23, -20), Amber, 40);
  land.Grove({-17, 21, 6, 8}, 6, 1.2);
  for (int i = 0; i < 30; ++i) {
    const TLot lot{i, 9};
    land.At(lot(0, -35, 35), lot(1, 40, 90))
        .Rod({}, {0, 0.2, 0}, lot(2, 0.6, 2.4), lot(2, 0.5, 2.2), Snow, 5);
  }
  return land.Paint();
}

QImage MarshScene() {
  constexpr QRgb Reed = 0x8a8848;
  TLandscape land({.Seed = 66,
                   .Ground = 0x424c30,
                   .Patches = 0x62663a,
                   .Cliffs = 0x4a4c42,
                   .Peaks = 0x788078,
                   .NearShore = 18,
                   .FarShore = 100,
                   .Mountains = 45,
                   .Tufts = 700},
                  {0x2c4048, 0xa4ac84, 0xc8c088, 0x748488, 0x22362e, 150, 0.6});
  Tank(land.At(2.6, 14, -160), Amber, -34);
  DeadWood(land, {-24, 20, 15, 34}, 9);
  DeadWood(land, {11, 24, 16, 34}, 8);
  for (int i = 0; i < 900; ++i) {
    const TLot lot{i, 12};
    const double x = lot(0, -24, 24);
    const double z = lot(1, 18, 50);
    if (Noise(x / 3, z / 3, 4) > 0.62) {
      Tuft(land.At(x, z, 0, lot(2, 0.7, 1.4)), Reed, i);
    }
  }
  return land.Paint();
}

QImage FoundryScene() {
  TLandscape land({.Seed = 75,
                   .Ground = 0x4c4846,
                   .Patches = 0x664e40,
                   .Cliffs = 0x4c4a4e,
                   .Peaks = 0x787070,
                   .NearShore = 28,
                   .FarShore = 70,
                   .DistantPines = 0,
                   .Tufts = 0},
                  {0x221c2a, 0xc06838, 0xf0b078, 0x70687c, 0x201a1e, 380, 0.62});
  Tank(land.At(-3, 14.5, -22), Teal, 44);
  Factory(land.At(-33, 82, 10, 1.1));
  Factory(land.At(34, 84, -14, 1.2));
  Crane(land.At(4, 120));
  Barrier(land.At(5.4, 13.5, 10));
  Barrier(land.At(7, 17, 50));
  Barrier(land.At(4.6, 21, 80));
  QImage picture = land.Paint();
  for (const TVector& stack :
       {TVector{-34, 27, 87.4}, {-40.4, 22.6, 86.3}, {35.4, 29.6, 89.8}, {28.5, 24.8, 91.6}}) {
    land.Smoke(picture, stack, 20, 0x2c2428);
  }
  land.Light(picture, {-33, 3, 78}, 20, Tint(Rust, 60));
  land.Light(picture, {33, 3, 78}, 20, Tint(Rust, 60));
  return picture;
}

QImage CitadelScene() {
  TLandscape land({.Seed = 88,
                   .Ground = 0x50564e,
                   .Patches = 0x6a6a5c,
                   .Cliffs = 0x5c5c6a,
                   .Peaks = Snow,
                   .NearShore = 28,
                   .FarShore = 80,
                   .Mountains = 125},
                  {0x1c1838, 0xa06c84, 0xe0b098, 0x646890, 0x181a30, 600, 0.6});
  Castle(land.At(0, 92, 0, 1.15));
  Tank(land.At(-4.4, 16, 42), Amber, 22, 0.9);
  Tank(land.At(4.6, 16.5, 140), Teal, -24, 0.9);
  Barrier(land.At(0.4, 24, 20));
  Barrier(land.At(-10, 23, 70));
  return land.Paint();
}

QImage TitleScene() {
  TLandscape land(Coast, Dusk, {.Horizon = 280});
  Tank(land.At(-5, 17, -118), Amber, -2, 0.9);
  Tank(land.At(5, 17, -62), Teal, 2, 0.9);
  Flag(land.At(-14, 29, 0, 0.9));
  Lighthouse(land.At(34, 76, 0, 0.8));
  QImage picture = land.Paint();
  land.Light(picture, {34, 13, 76}, 6, Tint(Brass, 90));
  return picture;
}

QImage StartScene(const TCamera& camera) {
  TLandscape land(Coast, Dusk, camera);
  Tank(land.At(-9.2, 22, -62), Amber, 4, 0.6);
  Tank(land.At(6.5, 16, -118), Teal, -4, 0.6);
  Flag(land.At(-15, 28.5));
  Lighthouse(land.At(30, 70));
  QImage picture = land.Paint();
  land.Light(picture, {30, 16.1, 70}, 7, Tint(Brass, 90));
  return picture;
}

QImage BeaconScene(const TCamera& camera) {
  TLandscape land(Coast, Dusk, camera);
  Tank(land.At(-0.6, 15, -44), Amber, 12);
  Lighthouse(land.At(7, 62, 0, 1.2));
  Tank(land.At(9.5, 23, -40), Teal, 20);
  Flag(land.At(-11, 24, 0, 0.8));
  QImage picture = land.Paint();
  land.Light(picture, {7, 19.3, 62}, 9, Tint(Brass, 90));
  return picture;
}

QImage NightScene() {
  TLandscape land(Snowfield, Night, {.Horizon = 350});
  land.Grove({-18, 25, 7, 6}, 7);
  land.Grove({11, 25, 7, 6}, 6);
  return land.Paint();
}

QImage VictoryScene() {
  TLandscape land(Coast, {0x27548a, 0xf0c888, 0xffdc9c, 0x7c88a4, 0x205068, 650}, {.Horizon = 280});
  Flag(land.At(-0.3, 19, 0, 0.95));
  Tank(land.At(-4.7, 17.5, -130), Amber, -10, 1.5);
  Tank(land.At(4.9, 17.5, -50), Teal, 10, 1.5);
  land.Grove({-17, 23, 5, 6}, 5, 1.2);
  land.Grove({12, 23, 5, 6}, 4, 1.2);
  return land.Paint();
}

QImage DefeatScene() {
  TLandscape land({.Seed = 11,
                   .Ground = 0x45423c,
                   .Patches = 0x5a4c3c,
                   .Cliffs = 0x55545a,
                   .Peaks = 0x9c9498,
                   .DistantPines = 0,
                   .Tufts = 100},
                  {0x14141e, 0x8c4030, 0xd8a488, 0x6c7088, 0x141218, 500, 0.66}, {.Horizon = 280});
  FallenFlag(land.At(-4, 16.5));
  Tank(land.At(4.8, 17, -150), 0x54483c, 75, -0.9);
  Tank(land.At(-7, 27, -35), EnemyCrimson, -10);
  BrickWall(land.At(-9, 17, -25), 5, 7);
  DeadWood(land, {-17, 22, 6, 7}, 3);
  DeadWood(land, {10, 22, 6, 7}, 2);
  QImage picture = land.Paint();
  land.Smoke(picture, {6.2, 2.1, 17.6}, 8, 0x121014);
  for (int i = 0; i < 40; ++i) {
    const TLot lot{i, 5};
    const double rise = lot(0, 0, 1);
    land.Light(picture, {6.2 + lot(1, -0.5, 0.5) * (1 - rise) + 0.3 * rise, 2.1 + 1.5 * rise, 17.6},
               0.6 - 0.45 * rise, Tint(0xff6018, 55));
  }
  return picture;
}

}  // namespace tarnvik::art
