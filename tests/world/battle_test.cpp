#include "world/battle.h"

#include <gtest/gtest.h>

#include <bitset>
#include <numeric>

#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/flying_tank.h"
#include "world/arms/mine_sprite.h"
#include "world/items/cookie_sprite.h"
#include "world/tanks/enemy_tank.h"

namespace tarnvik {
namespace {

constexpr int StageCount = 4;
constexpr int StepsPerStage = 150'000 / TBattle::StepTime;
constexpr int StepsPerFrame = 10;

struct TOutcome {
  std::uint64_t Digest = 0;  // of every sprite in every step, and of the maps and scores after each stage
  std::bitset<EnemyKindCount> KindsSeen;
  bool SawItem = false;
  bool SawFire = false;
  bool SawMine = false;
  bool SawBlast = false;
  bool SawThrow = false;

  void Mix(double value) { Digest = Digest * 1099511628211U + std::hash<double>{}(value); }
};

void CheckCounts(const TBattle& battle, TOutcome& outcome) {
  int enemies = 0;
  int items = 0;
  for (const TSprite* sprite : battle.Sprites<TSprite>()) {
    for (const double value : {sprite->X, sprite->Y}) outcome.Mix(value);
    if (const auto* enemy = dynamic_cast<const TEnemyTank*>(sprite); enemy && !enemy->Dying) {
      ++enemies;
      outcome.KindsSeen.set(enemy->Kind - FirstEnemyLook);
    } else if (dynamic_cast<const TCookieSprite*>(sprite)) {
      ++items;
      outcome.SawItem = true;
    }
  }
  const TGeneral& state = battle.State;
  ASSERT_EQ(state.EnemiesOnField, enemies);
  ASSERT_EQ(state.CookiesOnField, items);
  ASSERT_EQ(state.GetLives(ComputerSide),
            std::accumulate(state.EnemyCounts.begin(), state.EnemyCounts.end(), 0));
}

void NoteWeapons(const TBattle& battle, TOutcome& outcome) {
  outcome.SawFire = outcome.SawFire || !battle.Sprites<TFireSprite>().empty();
  outcome.SawMine = outcome.SawMine || !battle.Sprites<TMineSprite>().empty();
  outcome.SawBlast = outcome.SawBlast || !battle.Sprites<TExploseSprite>().empty();
  outcome.SawThrow = outcome.SawThrow || !battle.Sprites<TFlyingTank>().empty();
}

void PlayTenMinutes(std::uint64_t seed, TOutcome& outcome) {
  TBattle battle(seed);
  for (int stage = 0; stage < StageCount; ++stage) {
    battle.StartStage(5);
    for (int step = 0; step < StepsPerStage; ++step) {
      battle.PlayStep();
      ASSERT_NO_FATAL_FAILURE(CheckCounts(battle, outcome)) << "stage " << stage << ", step " << step;
      if (step % StepsPerFrame != 0) continue;
      battle.DrawFrame();
      NoteWeapons(battle, outcome);
    }
    for (int y = 0; y < MapHeight; ++y) {
      for (int x = 0; x < MapWidth; ++x) outcome.Mix(battle.World.WallMap.GetChip(x, y));
    }
    for (const int player : {1, 2}) outcome.Mix(battle.State.GetScore(player));
  }
  outcome.Mix(battle.World.Random());
}

TEST(TBattleTest, TenMinutesKeepTheCountsAndRepeatExactly) {
  TOutcome first;
  TOutcome second;
  ASSERT_NO_FATAL_FAILURE(PlayTenMinutes(7, first));
  ASSERT_NO_FATAL_FAILURE(PlayTenMinutes(7, second));
  EXPECT_EQ(first.Digest, second.Digest);
  EXPECT_TRUE(first.KindsSeen.all());
  EXPECT_TRUE(first.SawItem && first.SawFire && first.SawMine && first.SawBlast && first.SawThrow);
}

}  // namespace
}  // namespace tarnvik
