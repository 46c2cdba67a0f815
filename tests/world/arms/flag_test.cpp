#include "world/arms/arms_fixture.h"
#include "world/arms/flag_sprite.h"

namespace tarnvik {
namespace {

class TFlagTest : public TArmsFixture {
 protected:
  TFlagSprite& Flag(bool fortify = false) {
    State.CreateFlag(fortify);
    return *State.Flag;
  }

  void ExpectRing(int group) const {
    for (const auto [x, y] : {TPoint{19, 30}, {19, 29}, {19, 28}, {20, 28}, {21, 28}, {22, 28}, {22, 30}}) {
      EXPECT_EQ(ChipGroup(Wall(x, y)), group) << x << ", " << y;
    }
    EXPECT_EQ(Wall(20, 29), ChipNone);
    EXPECT_EQ(Wall(19, 31), ChipBorder);
  }
};

TEST_F(TFlagTest, FortifyingRaisesTheRingGradeByGradeAndBrickComesBack) {
  TFlagSprite& flag = Flag();
  SetWall(19, 28, ChipQuarterBrick);
  SetWall(20, 29, ChipBrick);
  for (const int group : {ChipSteel, ChipHardWall, ChipIndestructible, ChipIndestructible}) {
    flag.Fortify(false);
    ExpectRing(group);
  }
  EXPECT_EQ(flag.GuardTime, 60000);
  flag.Move(44999);
  ExpectRing(ChipIndestructible);
  flag.Move(1);
  ExpectRing(ChipBrick);
}

TEST_F(TFlagTest, NewFlagKeepsSteelWhenItsTimersExpire) {
  TFlagSprite& flag = Flag(true);
  ExpectRing(ChipHardWall);
  EXPECT_EQ(flag.AnimStart, 16);
  flag.ExpireTimers();
  ExpectRing(ChipSteel);
  EXPECT_FALSE(flag.Invincible);
  EXPECT_EQ(flag.AnimStart, 0);
}

TEST_F(TFlagTest, StrongWallComesBackAsItWas) {
  SetWall(19, 28, ChipSteel + 9);
  Flag().Fortify(false);
  Flag().ExpireTimers();
  EXPECT_EQ(Wall(19, 28), ChipSteel + 9);
}

// A stage file may hold codes beyond the border's; in the ring they count as no wall.
TEST_F(TFlagTest, CodeThatIsNoWallIsRaisedFromNothing) {
  constexpr int stray = ChipBorder + 6;
  SetWall(19, 28, stray);
  TFlagSprite& flag = Flag();
  flag.Fortify(false);
  EXPECT_TRUE(IsSteel(Wall(19, 28)));
  flag.ExpireTimers();
  EXPECT_EQ(Wall(19, 28), stray);
}

TEST_F(TFlagTest, GuardWardsOffShotsAtADistance) {
  const TFlagSprite& flag = Flag();
  const TArmsSprite& shot = Shot(TWeapon::ArmourPiercing, {328, 443}, TDirection::Down, ComputerSide);
  Move();
  EXPECT_EQ(shot.Life, 7);
  EXPECT_EQ(flag.Life, 1);
}

TEST_F(TFlagTest, FallTakesEveryPlayersLivesAndTank) {
  TFlagSprite& flag = Flag();
  flag.ExpireTimers();
  TTankSprite& tank = Player({100, 100}, 8);
  tank.SetInvincible(5000);
  State.SetLives(2, 2);
  Shot(TWeapon::Normal, {328, 450}, TDirection::Down, 1);
  Move();

  EXPECT_TRUE(tank.Dying);
  for (const int player : {1, 2}) {
    EXPECT_EQ(State.GetLives(player), 0);
    EXPECT_EQ(State.GetTank(player), nullptr);
  }
  EXPECT_EQ(State.Flag, nullptr);
  EXPECT_EQ(flag.GetDrawFrame(), 8);
  Move(50);
  EXPECT_TRUE(flag.IsDead());
}

TEST_F(TFlagTest, GameForgetsAFreedFlag) {
  Flag().Dead();
  Sweep();
  EXPECT_EQ(State.Flag, nullptr);
}

}  // namespace
}  // namespace tarnvik
