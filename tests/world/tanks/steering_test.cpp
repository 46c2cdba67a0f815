#include <set>

#include "world/arms/arms_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

using TankSteering = TTankFixture;

TEST_F(TankSteering, APlayersKeysHaveAnOrderOfPrecedence) {
  using enum TInputState;
  const struct {
    TInputStates Held;
    TDirection Direction;
    TWeapon Weapon;
  } cases[] = {{{Up, Down, Right, Button1}, TDirection::Up, TWeapon::Normal},
               {{Down, Left, Button2}, TDirection::Down, TWeapon::Rapid},
               {{Left, Right, Button1, Button2}, TDirection::Left, TWeapon::Rapid},
               {{Right, Button1}, TDirection::Right, TWeapon::Normal}};
  TDXInput input;
  State.SetInput(1, &input);
  TTankSprite& tank = Player();
  for (const auto& c : cases) {
    input.States = c.Held;
    tank.Speed = tank.Reload = tank.Heat = 0;
    tank.Tick();
    EXPECT_EQ(tank.Direction, c.Direction);
    EXPECT_EQ(Sprites<TArmsSprite>().back()->Weapon, c.Weapon);
  }
  input.States = {};
  tank.Tick();
  EXPECT_EQ(tank.Speed, 320 - 120);

  // At the end of a stage the tank is killed, but stays in the list until it is freed.
  input.States = {Button1};
  tank.Reload = tank.Heat = 0;
  tank.Dead();
  tank.Tick();
  EXPECT_EQ(Sprites<TArmsSprite>().size(), std::size(cases));
}

TEST_F(TankSteering, FrozenTanksRollOnUnderTheirBubble) {
  TDXInput input;
  State.SetInput(1, &input);
  TTankSprite& player = Player();
  TEnemyTank& enemy = Enemy();
  player.Speed = 500;
  for (const auto& [time, row] : {std::pair{5001, 1}, {5000, 2}, {1001, 2}, {1000, 0}}) {
    World.PlayerFreezeTime = World.EnemyFreezeTime = time;
    player.Tick();
    enemy.Tick();
    EXPECT_EQ(player.Bubble.AnimStart, row * 8);
    EXPECT_EQ(player.Bubble.Visible, row != 0);
    EXPECT_EQ(enemy.Z(), row != 0 ? 5 : 2);
  }
  EXPECT_EQ(player.Speed, 500);
  EXPECT_EQ(enemy.TickCount, 0);
}

TEST_F(TankSteering, ASmartEnemyFindsItsWayRoundALakeToTheFlag) {
  FillChips(World.GroundMap, 1, 12, 30, 2, ChipWater);
  TEnemyTank& enemy = Enemy(4, 80, 16);
  enemy.Smart = true;
  for (int step = 0; step < 3000 && enemy.Cell() != TPoint{20, 29}; ++step) Step();
  EXPECT_EQ(enemy.Cell(), (TPoint{20, 29}));
}

TEST_F(TankSteering, ASmartEnemyReadsTheMapOfItsArmourWhenAligned) {
  TEnemyTank& enemy = Enemy(0, 160, 160);
  enemy.Smart = true;
  for (int x = 0; x < MapWidth; ++x) {
    for (int y = 0; y < MapHeight; ++y) {
      World.RouteMap(TRouteMode::Normal).Set(x, y, x);
      World.RouteMap(TRouteMode::Amphibious).Set(x, y, y);
      World.RouteMap(TRouteMode::AntiSkid).Set(x, y, std::abs(2 * x - 21) + std::abs(2 * y - 21));
    }
  }
  const auto decide = [&](TArmour armour, double x) {
    enemy.SetArmour(armour);
    enemy.SetDirection(TDirection::Right);
    enemy.Command = TCommand::Right;
    enemy.Speed = 100;
    enemy.X = x;
    enemy.Tick();
    return enemy.Command;
  };
  EXPECT_EQ(decide(TArmour::Shield, 153), TCommand::Left);
  EXPECT_EQ(decide(TArmour::Shield, 161), TCommand::Right);
  EXPECT_EQ(decide(TArmour::AntiSkid, 160), TCommand::Brake);

  EXPECT_EQ(decide(TArmour::Amphibious, 160), TCommand::Up);
}

TEST_F(TankSteering, AWandererKeepsToTheFieldAndTurnsBackOnlyDownward) {
  using enum TCommand;
  const struct {
    TPoint Cell;
    TCommand Last;
    std::set<TCommand> Next;
  } cases[] = {{{10, 10}, Right, {Up, Right, Down, Brake}},  {{10, 10}, Up, {Up, Right, Down, Left, Brake}},
               {{10, 10}, Down, {Right, Down, Left, Brake}}, {{1, 1}, Brake, {Right, Down}},
               {{39, 29}, Left, {Up, Left, Brake}},          {{-9, 50}, Brake, {Up, Right}}};
  TEnemyTank& enemy = Enemy();
  for (const auto& c : cases) {
    // Outside the map even a smart tank has no route.
    enemy.Smart = c.Cell.X < 0;
    std::set<TCommand> seen;
    for (int i = 0; i < 100; ++i) {
      Ready(enemy, c.Cell.X * CellSize, c.Cell.Y * CellSize).Speed = 0;
      enemy.Command = c.Last;
      enemy.Tick();
      seen.insert(enemy.Command);
    }
    EXPECT_EQ(seen, c.Next);
  }
}

TEST_F(TankSteering, CarriersAndHitEnemiesActMoreOften) {
  const struct {
    int Kind;
    bool Hit;
    int Period;
  } cases[] = {{4, false, 75}, {5, false, 50}, {4, true, 37}, {5, true, 25}};
  for (const auto& c : cases) {
    TEnemyTank& enemy = Enemy(c.Kind);
    enemy.Speed = 100;
    enemy.HitFlashTime = c.Hit ? 250 : 0;
    if (c.Hit) {
      Rig({{c.Period, 1}});
    } else {
      Rig({{c.Period, 0}, {c.Period, 1}});
    }
    enemy.Tick();
    EXPECT_EQ(enemy.Heat, 8);
    EXPECT_EQ(enemy.FireCounter, 3 * c.Period);
  }
}

TEST_F(TankSteering, SpecialShotsComeInBursts) {
  TEnemyTank& enemy = Enemy(21);
  enemy.HitFlashTime = 250;
  enemy.FireCounter = 75;
  for (const int next : {6, 5, 4, 3, 2, 1, 75}) {
    const bool laysMine = next % 2 == 0;
    const int ammo = enemy.Ammo;
    enemy.TickCount = -1;
    enemy.Reload = enemy.Heat = 0;
    Rig({{25, 1}, {enemy.FireCounter, 0}, {5, laysMine ? 0 : 1}});
    enemy.Tick();
    EXPECT_EQ(enemy.FireCounter, next);
    EXPECT_EQ(ammo - enemy.Ammo, laysMine ? 1 : 0);
  }
}

TEST_F(TankSteering, OnlyAGuardedFlagDestroysTheEnemyThatTouchesIt) {
  State.CreateFlag(false);
  TEnemyTank& enemy = Enemy(14, 320, 444);
  State.Flag->SetGuard(0);
  Move();
  EXPECT_EQ(enemy.Life, 6);
  State.Flag->SetGuard(1000);
  Move();
  EXPECT_TRUE(enemy.Dying);
  EXPECT_EQ(State.EnemiesOnField, 0);
}

}  // namespace
}  // namespace tarnvik
