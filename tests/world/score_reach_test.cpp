// The reach of a player without a tank: whatever the field does with the shots, blasts, fires and mines that
// the player left, the score never gains more than the bound said.
#include <random>
#include <vector>

#include "base/rounding.h"
#include "world/arms/arms_fixture.h"
#include "world/state/score_reach.h"

namespace tarnvik {
namespace {

class TScoreReachTest : public TArmsFixture {
 protected:
  int Draw(int count) { return static_cast<int>(FRandom() % static_cast<unsigned>(count)); }
  TPoint AnyPoint() { return {CellSize + Draw(37 * CellSize), CellSize + Draw(27 * CellSize)}; }
  TPoint AnyCell() { return {1 + Draw(FieldWidth), 1 + Draw(FieldHeight)}; }

  void LayWalls() {
    const int chips[] = {ChipBrick, ChipSteel, ChipHardWall, ChipTrees};
    for (int i = 0; i < 80; ++i) {
      const TPoint cell = AnyCell();
      SetWall(cell.X, cell.Y, chips[Draw(4)]);
    }
  }

  void PlaceEnemies() {
    for (int i = 0, count = 1 + Draw(6); i < count; ++i) {
      TEnemyTank& enemy = Enemy(AnyPoint(), 1 + Draw(TLifeSprite::MaxLife), Draw(EnemyKindCount));
      enemy.SetArmour(static_cast<TArmour>(Draw(5)));
    }
    World.EnemyFreezeTime = Draw(2) == 0 ? 600000 : 0;
  }

  // What player 1 leaves behind, much of it aimed at an enemy or laid where one stands.
  void LeaveArms() {
    const std::vector<TEnemyTank*> enemies = Sprites<TEnemyTank>();
    const auto near = [&] {
      const TEnemyTank& enemy = *enemies.at(static_cast<std::size_t>(Draw(static_cast<int>(enemies.size()))));
      return Draw(3) == 0 ? AnyPoint() : TPoint{Trunc(enemy.X) + 8, Trunc(enemy.Y) + 8};
    };
    for (int i = 0, count = Draw(6); i < count; ++i) {
      const auto direction = static_cast<TDirection>(Draw(4));
      const TPoint step = DirectionStep(direction);
      const TPoint target = near();
      const int distance = 16 + Draw(120);
      TArmsSprite& shot = Shot(static_cast<TWeapon>(Draw(5)),
                               {target.X - step.X * distance, target.Y - step.Y * distance}, direction);
      shot.SetLevel(Draw(4));
    }
    for (int i = 0, count = Draw(6); i < count; ++i) {
      const TPoint at = near();
      Fire({at.X / CellSize, at.Y / CellSize}, 1, Draw(4), Draw(9000));
    }
    for (int i = 0, count = Draw(3); i < count; ++i) {
      const TPoint at = near();
      Add<TExploseSprite>(at.X / CellSize * CellSize - 48, at.Y / CellSize * CellSize - 48, Draw(4), 1);
    }
    for (int i = 0, count = Draw(3); i < count; ++i) {
      const TPoint at = near();
      Mine({at.X / CellSize, at.Y / CellSize}, 1, Draw(4));
    }
  }

  bool AnythingHolds() const {
    for (const TSprite* sprite : Sprites<TSprite>()) {
      if (sprite->Side != 1) continue;
      if (const auto* shot = dynamic_cast<const TArmsSprite*>(sprite); shot && !shot->Dying) return true;
      if (dynamic_cast<const TExploseSprite*>(sprite) || dynamic_cast<const TFireSprite*>(sprite))
        return true;
    }
    return false;
  }

  // Until nothing that holds a stage is left; the mines then leave too, and the open runs close.
  void PlayOut() {
    for (int step = 0; AnythingHolds() && step < 100000; ++step) Step();
    ASSERT_FALSE(AnythingHolds());
    for (TMineSprite* mine : Sprites<TMineSprite>()) {
      if (mine->Side == 1) mine->Dead();
    }
    Step(200);
  }

  std::mt19937 FRandom{7};
};

TEST_F(TScoreReachTest, NoFieldScoresMoreThanItsBound) {
  int scored = 0;
  std::int64_t largest = 0;
  constexpr int Fields = 400;
  for (int field = 0; field < Fields; ++field) {
    SCOPED_TRACE(field);
    // No life may come: it would bring a tank that plays on.
    State.SetPlayerInfo(1, {.Score = Draw(5000), .LifeStep = 20});
    for (int i = Draw(4); i > 0; --i) State.AddHits(1, 1);
    State.AddCombo(1, Draw(3));
    State.EnemyCounts = {};
    State.EnemyCounts.at(Draw(EnemyKindCount)) = static_cast<std::uint16_t>(Draw(3));
    LayWalls();
    PlaceEnemies();
    LeaveArms();
    const int before = State.GetScore(1);
    const std::int64_t bound = ScoreStillInReach(World, 1);

    PlayOut();
    const int gained = State.GetScore(1) - before;
    EXPECT_LE(gained, bound);
    scored += gained > 0;
    largest = std::max<std::int64_t>(largest, gained);
    ClearField();
    State.SetPlayerInfo(1, {});
  }
  // The fields are of use only if what was left there often scores.
  EXPECT_GT(scored, Fields / 3);
  EXPECT_GT(largest, 500);
}

// Without an enemy that can be hit, or with nothing left to hit it, only the open run still pays.
TEST_F(TScoreReachTest, NothingLeftOrNobodyToHitReachesOnlyTheOpenRun) {
  State.AddHits(1, 2);
  TEnemyTank& enemy = Enemy({300, 200}, 3);
  EXPECT_EQ(ScoreStillInReach(World, 1), 15) << "nothing of the player's";
  Fire({19, 13}, 2, 0, 3000);
  EXPECT_EQ(ScoreStillInReach(World, 1), 15) << "the other player's fire";
  Fire({5, 5}, 1, 0, 3000);
  EXPECT_GT(ScoreStillInReach(World, 1), 15) << "a fire of its own";
  enemy.SetLife(0);
  EXPECT_EQ(ScoreStillInReach(World, 1), 15) << "no enemy";
}

// The player's mines go on for as long as the stage does, and another player with lives may keep it going
// without end.
TEST_F(TScoreReachTest, WhileAnotherPlayerPlaysOnThereIsNoBound) {
  Enemy({300, 200}, 3);
  Mine({5, 5}, 1, 3);
  Fire({7, 7}, 1, 0, 100);
  State.SetLives(2, 0);
  const std::int64_t alone = ScoreStillInReach(World, 1);
  EXPECT_GT(alone, 0);
  EXPECT_LT(alone, 100'000);
  State.SetLives(2, 2);
  EXPECT_GT(ScoreStillInReach(World, 1), std::int64_t{1'000'000'000});
}

}  // namespace
}  // namespace tarnvik
