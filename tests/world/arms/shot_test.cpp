#include "world/arms/arms_fixture.h"

namespace tarnvik {
namespace {

using enum TDirection;
using TShotTest = TArmsFixture;

TEST_F(TShotTest, DamagesEachWallByItsLife) {
  const struct {
    int Chip, Life;
    TDirection Direction;
    int Left, Resistance;
  } cases[] = {
      {25, 2, Up, -1, 2},    {28, 1, Up, -1, 1},    {31, 1, Up, 37, 1},   {34, 8, Up, 36, 1},
      {29, 1, Right, 37, 1}, {32, 1, Right, 38, 1}, {30, 1, Down, 38, 1}, {35, 1, Down, 39, 1},
      {28, 1, Left, 36, 1},  {33, 1, Left, 39, 1},  {30, 1, Left, -1, 1}, {38, 1, Up, -1, 1},
      {40, 1, Up, 44, 1},    {43, 3, Up, 55, 3},    {43, 4, Up, -1, 4},   {52, 8, Up, -1, 1},
      {56, 5, Up, 56, 100},  {59, 6, Up, -1, 8},    {60, 8, Up, 60, 100}, {64, 8, Up, 64, 100},
      {9, 8, Up, 9, 0},      {-1, 1, Up, -1, 0},    {68, 1, Up, 68, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "chip " << c.Chip << ", life " << c.Life);
    TArmsSprite& shot = Shot(TWeapon::Normal, {}, c.Direction);
    shot.Life = c.Life;
    SetWall(5, 5, c.Chip);
    EXPECT_EQ(shot.HitWall(5, 5), c.Resistance);
    EXPECT_EQ(Wall(5, 5), c.Left);
  }
}

TEST_F(TShotTest, WeakShotLeavesTheFarHalfOfABrick) {
  for (const auto& [direction, half] : {std::pair{Up, 28}, {Right, 30}, {Down, 32}, {Left, 34}}) {
    const TPoint step = DirectionStep(direction);
    SetWall(20 + 4 * step.X, 15 + 4 * step.Y, ChipBrick);
    const TArmsSprite& shot = Shot(TWeapon::Normal, {320, 240}, direction);
    Move(16);
    EXPECT_EQ(Wall(20 + 4 * step.X, 15 + 4 * step.Y) & ~1, half);
    EXPECT_TRUE(shot.Dying);
  }
}

TEST_F(TShotTest, StraddlingShotDamagesBothLanesAndPaysForTheHarder) {
  for (const auto& [x, rightLane] : {std::pair{164, ChipBrick}, {165, ChipNone}}) {
    SetWall(10, 10, ChipSteel);
    SetWall(11, 10, ChipBrick);
    const TArmsSprite& shot = Shot(TWeapon::ArmourPiercing, {x, 176});
    Move();
    EXPECT_EQ(Wall(10, 10), ChipNone);
    EXPECT_EQ(Wall(11, 10), rightLane);
    EXPECT_EQ(shot.Life, 4);
    ClearField();
  }
}

// A shot spent on a tank or a shot still wears the walls of its own lanes in that move, but not those that
// the larger burst it becomes reaches into.
TEST_F(TShotTest, AShotSpentOnWhatItHitChipsOnlyItsOwnLanes) {
  for (const bool tankInTheWay : {true, false}) {
    SCOPED_TRACE(tankInTheWay);
    // An armour-piercing shot in lane 10, whose burst is 8 pixels wider on each side.
    SetWall(9, 9, ChipBrick);
    SetWall(9, 10, ChipBrick);
    SetWall(10, 5, ChipBrick);
    const TEnemyTank* enemy = tankInTheWay ? &Enemy({152, 146}, 8) : nullptr;
    const TArmsSprite& piercing = Shot(TWeapon::ArmourPiercing, {160, 168});
    Move(tankInTheWay ? 1 : 60);
    if (enemy) {
      EXPECT_TRUE(piercing.Dying);
      EXPECT_TRUE(enemy->Dying);
    }
    EXPECT_EQ(Wall(9, 9), ChipBrick);
    EXPECT_EQ(Wall(9, 10), ChipBrick);
    // Lane 10 ahead: the live shot breaks it, the spent one never gets there.
    EXPECT_EQ(Wall(10, 5), tankInTheWay ? ChipBrick : ChipNone);
    ClearField();

    // A normal shot straddling lanes 9 and 10 halves the brick in lane 9 as it kills the tank.
    SetWall(9, 9, ChipBrick);
    if (tankInTheWay) Enemy({160, 132}, 1);
    const TArmsSprite& normal = Shot(TWeapon::Normal, {152, 176});
    Move(4);
    EXPECT_TRUE(normal.Dying);
    EXPECT_EQ(Wall(9, 9) & ~1, ChipHalfBrick);
    ClearField();
  }
  // Two shots that meet: the one that moves into the other still halves the brick of its lane.
  SetWall(10, 9, ChipBrick);
  const TArmsSprite& up = Shot(TWeapon::Normal, {160, 162});
  const TArmsSprite& down = Shot(TWeapon::Normal, {160, 156}, Down, ComputerSide);
  Move();
  EXPECT_TRUE(up.Dying);
  EXPECT_TRUE(down.Dying);
  EXPECT_EQ(Wall(10, 9) & ~1, ChipHalfBrick);
}

TEST_F(TShotTest, DriftsAndAcceleratesUpToItsTopSpeed) {
  TArmsSprite& shot = Shot(TWeapon::ArmourPiercing, {100, 100}, Right);
  shot.Drift = 7;
  shot.Visible = false;
  Move();
  EXPECT_TRUE(shot.Visible);
  EXPECT_NEAR(shot.X, 100 + 5.0 / 3, 1e-9);
  EXPECT_NEAR(shot.Y, 100 + 1.0 / 3, 1e-9);
  EXPECT_EQ(shot.Speed, 2650);
  Move(40);
  EXPECT_EQ(shot.Speed, 7500);
}

TEST_F(TShotTest, EndsAfterItsRangeAndCoolsTheShooter) {
  TTankSprite& tank = Player({32, 300}, 3);
  tank.Heat = 24;
  TArmsSprite& shot = Shot(TWeapon::Normal, {32, 100}, Right);
  shot.ShooterId = tank.UniqueId;
  Move(90);
  EXPECT_FALSE(shot.Dying);
  Move();
  EXPECT_TRUE(shot.Dying);
  EXPECT_EQ(tank.Heat, 16);
  Move(15);
  EXPECT_TRUE(shot.IsDead());
}

TEST_F(TShotTest, LevelStrengthensOnlyPiercingAndExplosiveShots) {
  const struct {
    TWeapon Weapon;
    int Level, Life;
  } cases[] = {{TWeapon::ArmourPiercing, 3, 14},
               {TWeapon::ArmourPiercing, 4, 8},
               {TWeapon::Explosion, 1, 1},
               {TWeapon::Explosion, 2, 2},
               {TWeapon::Rapid, 3, 1}};
  for (const auto& c : cases) {
    TArmsSprite& shot = Shot(c.Weapon, {});
    shot.SetLevel(c.Level);
    EXPECT_EQ(shot.Life, c.Life);
  }
}

TEST_F(TShotTest, TradesLifeWithHostileShotsOnly) {
  const TArmsSprite& weak = Shot(TWeapon::Normal, {100, 100}, Up, 1);
  const TArmsSprite& friendly = Shot(TWeapon::Normal, {100, 100}, Up, 2);
  Fire({6, 6}, ComputerSide, 0, 1000).Collidable = true;
  Move();
  EXPECT_FALSE(weak.Dying || friendly.Dying);

  const TArmsSprite& strong = Shot(TWeapon::ArmourPiercing, {100, 90}, Down, ComputerSide);
  Move();
  EXPECT_TRUE(weak.Dying && friendly.Dying);
  EXPECT_EQ(strong.Life, 6);
  EXPECT_TRUE(Heard(TSound::HitWall));
}

TEST_F(TShotTest, FrontShieldStopsShotsUntilAPiercingOneBreaksIt) {
  TEnemyTank& tank = Enemy({160, 160}, 8, 1);
  tank.SetArmour(TArmour::Shield);

  const TArmsSprite& shot = Shot(TWeapon::Normal, {168, 148}, Down);
  Move();
  EXPECT_TRUE(shot.Dying);
  EXPECT_TRUE(Heard(TSound::HitTank2));
  EXPECT_EQ(tank.Life, 8);
  EXPECT_EQ(tank.Command, TCommand::Up);
  EXPECT_EQ(tank.FireCounter, 6);

  Shot(TWeapon::Normal, {168, 188}, Up);
  Move();
  EXPECT_EQ(tank.Life, 7);
  EXPECT_EQ(tank.Command, TCommand::Down);

  const TArmsSprite& piercing = Shot(TWeapon::ArmourPiercing, {168, 148}, Down);
  Move();
  EXPECT_TRUE(piercing.Dying);
  EXPECT_EQ(tank.Armour, TArmour::None);
  EXPECT_EQ(tank.InvincibleTime, 1500);
  EXPECT_EQ(tank.Life, 7);
}

TEST_F(TShotTest, ExplosiveShotLeavesABlastAndACentredBurst) {
  TArmsSprite& shot = Shot(TWeapon::Explosion, {170, 40}, Up, 2);
  shot.SetLevel(2);
  shot.Die();
  shot.Die();
  ASSERT_EQ(Sprites<TExploseSprite>().size(), 1U);
  const TExploseSprite& blast = *Sprites<TExploseSprite>()[0];
  EXPECT_EQ(blast.X, 112);
  EXPECT_EQ(blast.Y, 0);
  EXPECT_EQ(blast.Level(), 2);
  EXPECT_EQ(blast.Side, 2);
  EXPECT_EQ(shot.GetDrawRect(), Bounds(162 - 16, 32 - 16, 32, 32));
}

TEST_F(TShotTest, FireShotLightsTheOpenCellsAroundIt) {
  SetWall(10, 9, ChipBrick);
  SetWall(11, 9, ChipHalfBrick);
  SetWall(9, 10, ChipQuarterBrick);
  SetWall(12, 10, ChipTrees);
  Shot(TWeapon::Fire, {160, 160}).Die();

  std::string delays;
  for (int y = 9; y <= 12; ++y) {
    for (int x = 9; x <= 12; ++x) {
      const TFireSprite* fire = World.GetCellFire(x, y, 1);
      delays += !fire ? '.' : fire->StartDelay == 50 ? 'C' : 'f';
    }
    delays += ' ';
  }
  EXPECT_EQ(delays, "..f. .CCf fCCf .ff. ");

  ClearField();
  Shot(TWeapon::Fire, {16, 16}).Die();
  EXPECT_EQ(Sprites<TFireSprite>().size(), 8U);
}

TEST_F(TShotTest, FireShotTopsUpAStrongFireAndRefillsAWeakOne) {
  const TFireSprite& strong = Fire({10, 9}, 2, 0, 5000);
  const TFireSprite& weak = Fire({11, 9}, 2, 0, 100);
  TArmsSprite& shot = Shot(TWeapon::Fire, {160, 160});
  shot.SetLevel(1);
  TRandom random = World.Random;
  shot.Die();
  EXPECT_EQ(strong.Fuel, 5000 + 4 * (random(500) + 3250) / 9);
  EXPECT_EQ(weak.Fuel, random(500) + 3250);
  EXPECT_EQ(weak.Level, 1);
  EXPECT_EQ(weak.Side, 1);
  EXPECT_EQ(Sprites<TFireSprite>().size(), 12U);
}

}  // namespace
}  // namespace tarnvik
