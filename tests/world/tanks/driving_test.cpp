#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

using TankDriving = TTankFixture;

void Drive(TTankWorld& world, TTankSprite& tank, TCommand command, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    tank.Control(command);
    world.Move(2);
  }
}

TEST_F(TankDriving, StandsStillForThe31TicksOfItsAppearance) {
  auto& tank = Add<TPlayerTank>();
  tank.X = tank.Y = 160;
  tank.Speed = 500;
  Step(61);
  EXPECT_EQ(tank.Image, &World.Image(TImage::TankOut));
  EXPECT_EQ(tank.Y, 160);
  Step();
  EXPECT_EQ(tank.Image, &World.Image(TImage::Tank));
  EXPECT_EQ(tank.Y, 159);
}

TEST_F(TankDriving, GathersSpeedAndBrakesBeforeItTurns) {
  TTankSprite& tank = Player();
  Drive(*this, tank, TCommand::Up, 10);
  EXPECT_EQ(tank.Speed, 600);
  Drive(*this, tank, TCommand::Up, 1);
  EXPECT_EQ(tank.Speed, 650);

  Drive(*this, tank, TCommand::Left, 3);
  EXPECT_EQ(tank.Direction, TDirection::Up);
  EXPECT_EQ(tank.ShownDirection(), TDirection::Left);
  Drive(*this, tank, TCommand::Left, 1);
  EXPECT_EQ(tank.Direction, TDirection::Left);
  EXPECT_EQ(tank.Speed, 30);

  Drive(*this, tank, TCommand::Brake, 1);
  EXPECT_EQ(tank.Speed, 0);
  Drive(*this, tank, TCommand::Down, 1);
  EXPECT_EQ(tank.Speed, 320);
}

TEST_F(TankDriving, SlidesOnTwoIceCellsUnlessAntiSkid) {
  const struct {
    int IceCells;
    TArmour Armour;
    int Gain;
    int Loss;
  } cases[] = {{1, TArmour::None, 60, 120}, {2, TArmour::None, 7, 15}, {2, TArmour::AntiSkid, 60, 120}};
  for (const auto& c : cases) {
    TTankWorld world;
    FillChips(world.World.GroundMap, 10, 11, c.IceCells, 1, ChipIce);
    TTankSprite& tank = world.Player();
    tank.SetArmour(c.Armour);
    tank.Speed = 300;
    world.Move();
    tank.Control(TCommand::Up);
    EXPECT_EQ(tank.Speed, 300 + c.Gain);
    tank.Control(TCommand::Brake);
    EXPECT_EQ(tank.Speed, 300 + c.Gain - c.Loss);
  }
}

TEST_F(TankDriving, SnapsToItsLane) {
  TTankSprite& tank = Player(1, 100, 37);
  Drive(*this, tank, TCommand::Right, 1);
  EXPECT_EQ(tank.Y, 32);
  EXPECT_DOUBLE_EQ(tank.X, 100 + 320 * 40 / 10000.0);
}

TEST_F(TankDriving, StopsAtEitherCellOfItsFrontEdge) {
  const std::pair<TCommand, TPoint> fronts[] = {{TCommand::Up, {10, 9}},     {TCommand::Up, {11, 9}},
                                                {TCommand::Right, {12, 10}}, {TCommand::Right, {12, 11}},
                                                {TCommand::Down, {10, 12}},  {TCommand::Down, {11, 12}},
                                                {TCommand::Left, {9, 10}},   {TCommand::Left, {9, 11}}};
  const struct {
    int Ground;
    int Wall;
    TArmour Armour;
    bool Passes;
  } obstacles[] = {{ChipNone, ChipTrees, TArmour::None, true},
                   {ChipNone, ChipBrick, TArmour::Amphibious, false},
                   {ChipWater, ChipNone, TArmour::None, false},
                   {ChipWater, ChipNone, TArmour::Amphibious, true}};
  TTankSprite& tank = Player();
  for (const auto& [command, cell] : fronts) {
    for (const auto& obstacle : obstacles) {
      World.GroundMap.SetChip(cell.X, cell.Y, obstacle.Ground);
      World.WallMap.SetChip(cell.X, cell.Y, obstacle.Wall);
      tank.SetArmour(obstacle.Armour);
      Ready(tank, 160, 160).Speed = 0;
      Drive(*this, tank, command, 3);
      EXPECT_EQ(tank.X != 160 || tank.Y != 160, obstacle.Passes) << cell.X << ", " << cell.Y;
    }
    World.GroundMap.SetChip(cell.X, cell.Y, ChipNone);
  }
}

TEST_F(TankDriving, IsBlockedOnlyByATankAhead) {
  const std::pair<TPoint, bool> others[] = {{{8, 0}, true},    {{7, 0}, false},   {{20, 24}, true},
                                            {{20, -24}, true}, {{20, 25}, false}, {{-20, 0}, false},
                                            {{26, 0}, false}};
  TTankSprite& tank = Player();
  TEnemyTank& other = Enemy();
  tank.SetDirection(TDirection::Right);
  for (const auto& [offset, blocks] : others) {
    Ready(tank, 160, 160).Speed = 500;
    Ready(other, 160 + offset.X, 160 + offset.Y);
    Move();
    EXPECT_EQ(tank.X, blocks ? 160 : 161) << offset.X << ", " << offset.Y;
    EXPECT_EQ(tank.Speed, blocks ? 0 : 500);
  }
}

TEST_F(TankDriving, LevelsSetTheSpeedAndThePlayersLook) {
  TTankSprite& player = Player(2);
  TEnemyTank& enemy = Enemy();
  const struct {
    TTankSprite& Tank;
    int Level;
    std::array<int, 4> Expected;
  } cases[] = {{player, 7, {3, 1300, 120, 3}},
               {player, 2, {2, 1032, 95, 2}},
               {player, -1, {0, 650, 60, 2}},
               {enemy, 7, {4, 1560, 144, 4}},
               {enemy, -9, {-4, 97, 9, 4}}};
  for (const auto& c : cases) {
    c.Tank.SetSpeed(c.Level);
    EXPECT_EQ((std::array{c.Tank.SpeedLevel, c.Tank.MaxSpeed, c.Tank.Accel, c.Tank.Kind}), c.Expected);
  }
  player.SetSlowed(true);
  EXPECT_EQ(player.MaxSpeed, 162);
}

TEST_F(TankDriving, InvincibilityWidensItsReach) {
  TTankSprite& tank = Player();
  EXPECT_EQ(tank.GetBoundsRect(), Bounds(147, 147, 26, 26));
  tank.SetInvincible(40);
  Move();
  EXPECT_EQ(tank.GetBoundsRect(), Bounds(138, 138, 44, 44));
  Move();
  EXPECT_FALSE(tank.Invincible);
}

}  // namespace
}  // namespace tarnvik
