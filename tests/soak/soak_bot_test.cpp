// The bot judges its lines of fire as the game flies its shots, and drives to a firing spot and stays there.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/rounding.h"
#include "game/screens/screen_sequence.h"
#include "soak/shot_path.h"
#include "soak/soak_bot.h"
#include "world/map/tiles.h"
#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

constexpr double Cells(double count) {
  return count * CellSize;
}

struct TShotCase {
  std::string Name;
  double ShooterX;  // in cells; the shooter stands in row 20 and shoots up
  TShotStart Start;
  double EnemyX;  // in cells; the enemy stands in row 4
  int EnemyKind;
  TDirection EnemyFacing;
  std::vector<TPoint> Walls;  // indestructible
  bool Hit;
};

// Each case is played out by the game itself: the shot that the bot foresees is the one that the game flies.
TEST(SoakBot, ForeseesWhatTheShotMeets) {
  const std::vector<TPoint> pillars{{4, 10}, {6, 10}};
  const std::vector<TShotCase> cases{
      {"open lane", 5, TShotStart::InLane, 5, 0, TDirection::Down, {}, true},
      {"a wall in the lane", 5, TShotStart::InLane, 5, 0, TDirection::Down, {{6, 12}}, false},
      {"the enemy half a cell into the lane", 5, TShotStart::InLane, 5.5, 0, TDirection::Down, {}, true},
      {"the enemy half a cell out of the lane", 5, TShotStart::InLane, 6.5, 0, TDirection::Down, {}, false},
      {"between pillars, after the turn", 4.5, TShotStart::InLane, 5, 0, TDirection::Down, pillars, false},
      {"between pillars, as the turn starts", 4.5, TShotStart::AtTheTurn, 5, 0, TDirection::Down, pillars,
       true},
      {"a shield turned toward the shot", 5, TShotStart::InLane, 5, 3, TDirection::Down, {}, false},
      {"a shield turned away", 5, TShotStart::InLane, 5, 3, TDirection::Up, {}, true},
      {"a shield turned aside", 5, TShotStart::InLane, 5, 3, TDirection::Left, {}, true},
  };
  for (const TShotCase& test : cases) {
    SCOPED_TRACE(test.Name);
    TTankWorld world;
    for (const TPoint wall : test.Walls) world.World.WallMap.SetChip(wall.X, wall.Y, ChipIndestructible);
    TTankSprite& shooter = world.Player(1, Cells(test.ShooterX), Cells(20));
    TEnemyTank& enemy = world.Enemy(test.EnemyKind, Cells(test.EnemyX), Cells(4));
    enemy.SetDirection(test.EnemyFacing);
    world.World.EnemyFreezeTime = 1000000;

    const TShotFlight flight = FollowShot(world.World, shooter.X, shooter.Y, TDirection::Up,
                                          ShotTargets({&enemy}), TWallsInWay::AsTheyAre, test.Start);
    EXPECT_EQ(flight.Met && !flight.Shielded, test.Hit);

    if (test.Start == TShotStart::InLane) shooter.X = Cells(Round(test.ShooterX));
    shooter.SetDirection(TDirection::Up);
    shooter.Fire(TWeapon::Normal);
    world.Step(150);
    EXPECT_EQ(world.State.EnemiesOnField == 0, test.Hit) << "in the game";
  }
}

TEST(SoakBot, ForeseesTheEndOfTheRange) {
  TTankWorld world;
  TTankSprite& shooter = world.Player(1, Cells(20), Cells(29));
  for (const double row : {5.0, 2.0}) {
    TEnemyTank& enemy = world.Enemy(0, Cells(20), Cells(row));
    const TShotFlight flight =
        FollowShot(world.World, shooter.X, shooter.Y, TDirection::Up, ShotTargets({&enemy}));
    EXPECT_EQ(flight.Met != nullptr, row == 5.0) << "row " << row;
    enemy.Dead();
  }
}

// Plays the bot against one frozen enemy until the enemy dies or the time is up; counts how often the bot
// turned back the way it came.
struct TDuel {
  explicit TDuel(TPoint enemy, double x = Cells(24) + 5, double y = Cells(20) + 3) {
    world.State.SetInput(1, &input);
    world.Player(1, x, y);
    world.Enemy(0, Cells(enemy.X), Cells(enemy.Y));
    world.World.EnemyFreezeTime = 1000000;
  }

  bool Play(int seconds) {
    TSoakBot bot(1, 7);
    std::optional<int> last;
    for (int step = 0; step < seconds * 1000 / TTestWorld::StepTime && world.State.EnemiesOnField > 0;
         ++step) {
      input.States = bot.Decide(world.World, gsPlay, 1);
      for (int d = 0; d < DirectionCount; ++d) {
        constexpr std::array<TInputState, DirectionCount> buttons{TInputState::Up, TInputState::Right,
                                                                  TInputState::Down, TInputState::Left};
        if (!input.States.Has(buttons.at(static_cast<std::size_t>(d)))) continue;
        if (last && *last == (d + 2) % DirectionCount) ++reversals;
        last = d;
      }
      world.Step();
    }
    return world.State.EnemiesOnField == 0;
  }

  TTankWorld world;
  TDXInput input;
  int reversals = 0;
};

// An enemy shut in a pocket that one lane leads into: the bot, starting off the grid, drives below the
// pocket and shoots up. It stops where it means to, without rocking to and fro over the spot.
TEST(SoakBot, TakesAFiringSpotWithoutRocking) {
  TDuel duel({10, 2});
  TChipsSprite& walls = duel.world.World.WallMap;
  FillChips(walls, 8, 1, 1, 6, ChipIndestructible);
  FillChips(walls, 13, 1, 1, 6, ChipIndestructible);
  FillChips(walls, 9, 6, 1, 1, ChipIndestructible);
  FillChips(walls, 12, 6, 1, 1, ChipIndestructible);
  EXPECT_TRUE(duel.Play(60));
  EXPECT_LE(duel.reversals, 2);
}

// An enemy in a corner pocket whose walls stop every shot fired from a lane: only a shot fired as the tank
// turns from between two lanes gets in. The bot finds that spot instead of shooting into the walls.
TEST(SoakBot, ShootsAsItTurnsWhereNoLaneLeadsIn) {
  TDuel duel({1, 1});
  TChipsSprite& walls = duel.world.World.WallMap;
  for (const TPoint wall : {TPoint{1, 4}, TPoint{3, 1}, TPoint{3, 2}, TPoint{3, 3}})
    walls.SetChip(wall.X, wall.Y, ChipIndestructible);
  EXPECT_TRUE(duel.Play(120));
}

}  // namespace
}  // namespace tarnvik
