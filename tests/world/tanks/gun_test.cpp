#include <gmock/gmock.h>

#include "base/rounding.h"
#include "world/arms/arms_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using TankGun = TTankFixture;

TEST_F(TankGun, ReloadsFasterAtHigherSpeedLevels) {
  for (const auto& [level, ticks] : {std::pair{0, 13}, {3, 7}}) {
    TTankWorld world;
    TTankSprite& tank = world.Player();
    tank.SetSpeed(level);
    for (int i = 0; i < ticks; ++i) {
      tank.Control(TCommand::Fire);
      tank.Tick();
    }
    EXPECT_EQ(world.Sprites<TArmsSprite>().size(), 1U);
    tank.Control(TCommand::Fire);
    EXPECT_EQ(world.Sprites<TArmsSprite>().size(), 2U);
  }
}

TEST_F(TankGun, HeatLimitsTheShotsInFlight) {
  TTankSprite& tank = Player();
  for (const int power : {0, 2}) {
    tank.SetPower(power);
    for (int i = 0; i < 9; ++i) {
      tank.Reload = 0;
      tank.Control(TCommand::Fire);
    }
    EXPECT_EQ(Sprites<TArmsSprite>().size(), 3U + power);
  }
}

TEST_F(TankGun, FallsBackToTheNormalGunWhichOnlyPlayersAreHeardToFire) {
  TTankSprite& player = Player();
  TEnemyTank& enemy = Enemy(12);
  for (TTankSprite* tank : std::initializer_list<TTankSprite*>{&player, &enemy}) {
    tank->SetAmmo(1);
    tank->Control(TCommand::FireSpecial);
    tank->Reload = 0;
    tank->Control(TCommand::FireSpecial);
    EXPECT_EQ(Sprites<TArmsSprite>().back()->Weapon, TWeapon::Normal);
    EXPECT_EQ(Sprites<TArmsSprite>().back()->ShooterId, tank->UniqueId);
  }
  EXPECT_THAT(Sounds.Played, ElementsAre(TSound::ShotRapid, TSound::ShotNormal, TSound::ShotArmourPiercing));
  enemy.SetAmmo(1000);
  EXPECT_EQ(enemy.Ammo, 50);
}

TEST_F(TankGun, ShotPatternsFollowWeaponAndPower) {
  const struct {
    TWeapon Weapon;
    int Power;
    std::array<int, 8> Offsets;
    int OffsetPerDrift;
    int AmmoUsed;
  } cases[] = {{TWeapon::Normal, 1, {}, 0, 0},
               {TWeapon::Normal, 2, {4, -4, 4, -4, 4, -4, 4, -4}, 0, 0},
               {TWeapon::Normal, 3, {8, 0, -8, 0, 8, 0, -8, 0}, 0, 0},
               {TWeapon::Rapid, 1, {4, -4, 4, -4, 4, -4, 4, -4}, 0, 8},
               {TWeapon::Rapid, 2, {8, 0, -8, 0, 8, 0, -8, 0}, 8, 8},
               {TWeapon::Rapid, 3, {4, 8, 4, 0, -4, -8, -4, 0}, 4, 5},
               {TWeapon::Fire, 3, {}, 0, 8}};
  TTankSprite& tank = Player();
  tank.SetDirection(TDirection::Right);
  for (const auto& c : cases) {
    tank.SetPower(c.Power);
    tank.SetAmmo(50);
    for (const int offset : c.Offsets) {
      tank.Fire(c.Weapon);
      const TArmsSprite& shot = *Sprites<TArmsSprite>().back();
      EXPECT_EQ(shot.X, 176);
      EXPECT_EQ(shot.Y, 168 + offset);
      EXPECT_EQ(shot.Drift, c.OffsetPerDrift != 0 ? offset / c.OffsetPerDrift : 0);
    }
    EXPECT_EQ(tank.Ammo, 50 - c.AmmoUsed);
  }
}

TEST_F(TankGun, FiresTheWayItIsShownDuringATurn) {
  TTankSprite& tank = Player();
  tank.Speed = 650;
  tank.Control(TCommand::Left);
  tank.Control(TCommand::Fire);
  EXPECT_EQ(Sprites<TArmsSprite>().at(0)->Direction, TDirection::Left);
}

TEST_F(TankGun, LaysMinesFromBehindToAheadUntilNoSpotIsLeft) {
  TTankSprite& tank = Player();
  tank.SetDirection(TDirection::Right);
  tank.SetPower(2);
  tank.Speed = 650;
  World.WallMap.SetChip(9, 8, ChipBrick);     // bars the spot (9, 8)
  World.GroundMap.SetChip(9, 13, ChipWater);  // bars (9, 12)
  Enemy(0, 216, 120);                         // bars (12, 9)
  std::vector<TPoint> spots;
  for (int i = 0; i < 12; ++i) tank.Fire(TWeapon::Mine);
  for (TMineSprite* mine : Sprites<TMineSprite>()) {
    spots.push_back({(Trunc(mine->X) - 8) / CellSize, (Trunc(mine->Y) - 8) / CellSize});
    EXPECT_EQ(World.MineGrid.Get(spots.back().X, spots.back().Y), mine);
    EXPECT_EQ(mine->Level, 2);
    EXPECT_EQ(mine->Side, 1);
  }
  EXPECT_EQ(spots, (std::vector<TPoint>{
                       {8, 10}, {8, 9}, {8, 11}, {10, 8}, {10, 12}, {11, 8}, {11, 12}, {12, 11}, {12, 10}}));
  EXPECT_EQ(tank.Ammo, 50 - 9);
  EXPECT_EQ(tank.Reload, 9 * 350 * 6);
  EXPECT_EQ(tank.Speed, 200);
}

TEST_F(TankGun, LaysNoMineOutsideTheMap) {
  Player(1, -200, 700).Fire(TWeapon::Mine);
  EXPECT_TRUE(Sprites<TMineSprite>().empty());
}

}  // namespace
}  // namespace tarnvik
