#include "world/arms/arms_fixture.h"

namespace tarnvik {
namespace {

using TFireTest = TArmsFixture;

TEST_F(TFireTest, ShowsAfterItsDelayAndLeavesTheGridWhenBurntOut) {
  const TFireSprite& fire = Fire({10, 10}, 1, 0, 200);
  Move(5);
  EXPECT_FALSE(fire.Visible || fire.Collidable);
  Move();
  EXPECT_TRUE(fire.Visible && fire.Collidable);
  Move(4);
  EXPECT_EQ(World.GetCellFire(10, 10, 1), &fire);
  Move();
  EXPECT_TRUE(fire.IsDead());
  EXPECT_EQ(World.GetCellFire(10, 10, 1), nullptr);
}

TEST_F(TFireTest, FreedFireClearsOnlyItsOwnEntry) {
  Fire({10, 10}, 1, 0, 200).Dead();
  Fire({11, 10}, 1, 0, 200).Dead();
  const TFireSprite& successor = Fire({11, 10}, 2, 0, 200);
  Sweep();
  EXPECT_EQ(World.GetCellFire(10, 10, 1), nullptr);
  EXPECT_EQ(World.GetCellFire(11, 10, 1), &successor);
}

TEST_F(TFireTest, StrongFireHandsAQuarterToEachNeighbour) {
  TFireSprite& fire = Fire({10, 10}, 1, 3, 8000);
  fire.SpreadTimer = 0;
  Move();
  EXPECT_TRUE(fire.IsDead());
  for (const TPoint step : Directions) {
    const TFireSprite* neighbour = World.GetCellFire(10 + step.X, 10 + step.Y, 1);
    ASSERT_NE(neighbour, nullptr);
    EXPECT_EQ(neighbour->Fuel, 2000);
    EXPECT_EQ(neighbour->Level, 3);
  }
}

TEST_F(TFireTest, SpreadsRoundWallsAndWaterAndTopsUpFires) {
  SetWall(10, 9, ChipBrick);
  SetWall(10, 11, ChipQuarterBrick);
  World.GroundMap.SetChip(9, 10, ChipWater);
  TFireSprite& fire = Fire({10, 10}, ComputerSide, 1, 8000);
  fire.SpreadTimer = 0;
  const TFireSprite& other = Fire({11, 10}, ComputerSide, 0, 4000);
  Move();
  EXPECT_EQ(Sprites<TFireSprite>().size(), 3U);
  EXPECT_NE(World.GetCellFire(10, 11, ComputerSide), nullptr);
  EXPECT_EQ(other.Fuel, 5000 - StepTime);
  EXPECT_EQ(fire.Fuel, 5000 - StepTime);
  EXPECT_EQ(fire.SpreadTimer, 500 - StepTime);
}

TEST_F(TFireTest, WeakAndNeutralFiresStayPut) {
  Fire({5, 5}, 1, 0, 20000);
  Fire({10, 5}, NeutralSide, 3, 20000);
  Fire({15, 5}, 1, 3, 6999).SpreadTimer = 0;
  Move(50);
  EXPECT_EQ(Sprites<TFireSprite>().size(), 3U);
}

TEST_F(TFireTest, WoodBurnsFromTreeToTreeAndOnlyASidesFireMeltsIce) {
  FillChips(World.GroundMap, 10, 10, 2, 1, ChipIce);
  for (const int x : {11, 12, 13, 15}) SetWall(x, 10, ChipTrees + 1);
  Fire({10, 10}, 1, 0, 2000);
  Move(24);
  EXPECT_TRUE(IsTrees(Wall(11, 10)));
  Move(130);
  for (const int x : {11, 12, 13}) {
    EXPECT_EQ(Wall(x, 10), ChipBurntTrees + 1);
    EXPECT_NE(World.GetCellFire(x, 10, NeutralSide), nullptr);
  }
  EXPECT_TRUE(IsTrees(Wall(15, 10)));
  EXPECT_EQ(World.GroundMap.GetChip(10, 10), ChipNone);
  EXPECT_TRUE(IsIce(World.GroundMap.GetChip(11, 10)));
}

}  // namespace
}  // namespace tarnvik
