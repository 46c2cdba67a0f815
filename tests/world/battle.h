// A game that plays itself: two scripted players against every kind of computer tank, on a field with every
// kind of ground and wall. The long test and the benchmarks share it.
#pragma once

#include <array>

#include "platform/input/dx_input.h"
#include "world/test_world.h"

namespace tarnvik {

class TBattle : public TTestWorld {
 public:
  explicit TBattle(std::uint64_t seed) : TTestWorld({.Seed = seed}), Script(~seed) {
    State.SetDifficulty(4);
    State.SetMaxEnemies(20);
    for (int player = 1; player <= 2; ++player) State.SetInput(player, &FInputs.at(player - 1));
  }

  void StartStage(int enemiesPerKind) {
    State.EndStage();
    State.ClearWorld();
    Sweep();
    LayOutField();
    std::fill_n(State.EnemyCounts.begin(), EnemyKindCount, enemiesPerKind);
    State.SetLives(ComputerSide, enemiesPerKind * EnemyKindCount);
    State.StartStage();
  }

  void LayOutField() {
    constexpr std::array walls{ChipTrees, ChipTrees,    ChipBrick,         ChipBrick,
                               ChipSteel, ChipHardWall, ChipIndestructible};
    FillChips(World.GroundMap, 1, 1, FieldWidth, FieldHeight, ChipNone);
    FillChips(World.WallMap, 1, 1, FieldWidth, FieldHeight, ChipNone);
    for (int y = 5; y < 25; y += 6) {
      for (int x = 3; x < 38; x += 5) {
        if (Script(4) == 0) {
          FillChips(World.GroundMap, x, y, 3, 4, Script(2) == 0 ? ChipIce : ChipWater);
        } else {
          FillChips(World.WallMap, x, y, 3, 4, walls.at(Script(std::ssize(walls))));
        }
      }
    }
  }

  void PlayStep() {
    for (int player = 1; player <= 2; ++player) {
      if (State.GetLives(player) <= 0) Join(player);
      if (Script(25) == 0) Steer(player);
    }
    if (StepCount % 25 == 0) State.SpawnEnemy();
    Step();
  }

  // Chance outside the world, so that the script takes no numbers from the game.
  TRandom Script;

 private:
  void Join(int player) {
    State.SetLives(player, 4);
    State.CreateFlag(true);
    State.AddPlayer(player, true);
  }

  // The players never stop firing, and now and then try another weapon.
  void Steer(int player) {
    const auto direction = static_cast<TInputState>(Script(DirectionCount));
    const TInputState button = Script(2) == 0 ? TInputState::Button1 : TInputState::Button2;
    FInputs.at(player - 1).States = {direction, button};
    TTankSprite* tank = State.GetTank(player);
    if (tank && Script(10) == 0) {
      tank->SetWeapon(static_cast<TWeapon>(Script(WeaponCount)));
      tank->SetAmmo(20);
      tank->SetPower(Script(MaxPowerLevel + 1));
    }
  }

  std::array<TDXInput, 2> FInputs;
};

}  // namespace tarnvik
