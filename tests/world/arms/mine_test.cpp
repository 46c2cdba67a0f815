#include "world/arms/arms_fixture.h"
#include "world/arms/flying_tank.h"

namespace tarnvik {
namespace {

constexpr int ArmingSteps = 13;

class TMineTest : public TArmsFixture {
 protected:
  // A throw that lasts 81 steps.
  TFlyingTank& Throw(TTankSprite& tank, double velocityX = 0) {
    auto& carrier = Add<TFlyingTank>(tank);
    carrier.Level = 2;
    carrier.RiseSpeed = 4;
    carrier.Gravity = -5;
    carrier.VelocityX = velocityX;
    return carrier;
  }

  void FinishFlight(const TFlyingTank& carrier) {
    for (int i = 0; i < 100 && !carrier.IsDead(); ++i) Move();
    ASSERT_TRUE(carrier.IsDead());
  }
};

TEST_F(TMineTest, ArmsAfterAQuarterSecondAndTheStrongestBlinks) {
  const TMineSprite& mine = Mine({10, 10}, 1, 2);
  const TMineSprite& strongest = Mine({20, 10}, 1, 3);
  Move(ArmingSteps - 1);
  EXPECT_FALSE(mine.Visible || mine.Collidable);
  Move();
  EXPECT_TRUE(mine.Visible && mine.Collidable);
  EXPECT_FALSE(mine.Effects);
  Move(40);
  EXPECT_EQ(mine.GetDrawFrame(), 11);
  EXPECT_EQ(strongest.GetDrawFrame(), 16);
}

TEST_F(TMineTest, ComputersMineShowsNearPlayersAndTheFlag) {
  const struct {
    int Distance;
    TArmour Armour;
    bool Active;
    int Alpha;  // 0: hidden
  } cases[] = {{32, TArmour::None, true, 192},     {40, TArmour::None, true, 176},
               {96, TArmour::None, true, 64},      {104, TArmour::None, true, 0},
               {128, TArmour::AntiSkid, true, 64}, {160, TArmour::AntiSkid, false, 64}};
  const TMineSprite& mine = Mine({10, 10}, ComputerSide, 0);
  TTankSprite& tank = Player({400, 160}, 3);
  Move(20);
  for (const auto& c : cases) {
    tank.X = 160 + c.Distance;
    tank.SetArmour(c.Armour);
    tank.Active = c.Active;
    Move();
    EXPECT_EQ(mine.Visible ? mine.Alpha : 0, c.Alpha) << c.Distance;
    EXPECT_TRUE(mine.Collidable);
  }

  State.CreateFlag(false);
  const TMineSprite& nearFlag = Mine({11, 29}, ComputerSide, 0);
  Move(ArmingSteps);
  EXPECT_EQ(nearFlag.Alpha, 64);
}

TEST_F(TMineTest, ExplodesOnceAndLeavesTheGrid) {
  for (const int level : {1, 2}) {
    TMineSprite& mine = Mine({13, 13}, 1, level);
    mine.Explode();
    mine.Explode();
    ASSERT_EQ(Sprites<TExploseSprite>().size(), 1U);
    EXPECT_EQ(Sprites<TExploseSprite>()[0]->X, 160);
    EXPECT_EQ(Sprites<TExploseSprite>()[0]->Level(), level);
    EXPECT_EQ(Heard(TSound::ExploseMine1) || Heard(TSound::ExploseMine2), level == 2);
    Move();
    Sweep();
    EXPECT_EQ(World.MineGrid.Get(13, 13), nullptr);
    ClearField();
  }
}

TEST_F(TMineTest, ThrownTankRisesAndLandsTurnedInANeutralBlast) {
  TTankSprite& tank = Enemy({160, 160}, 8);
  tank.SetPower(1);
  tank.SetDirection(TDirection::Down);
  TFlyingTank& carrier = Throw(tank, 50);
  carrier.Angle = 200 - 256;
  EXPECT_EQ(carrier.GetDrawFrame(), tank.AnimStart);
  Move(40);
  EXPECT_FALSE(tank.Visible || tank.Collidable || tank.Movable || tank.Active);
  EXPECT_NEAR(carrier.Altitude, 1.64, 1e-9);
  EXPECT_EQ(carrier.Width, 84);
  EXPECT_NEAR(tank.X, 200, 1e-9);

  FinishFlight(carrier);
  EXPECT_TRUE(tank.Visible && tank.Collidable && tank.Movable && tank.Active);
  EXPECT_EQ(tank.Direction, TDirection::Right);
  ASSERT_EQ(Sprites<TExploseSprite>().size(), 1U);
  EXPECT_EQ(Sprites<TExploseSprite>()[0]->Side, NeutralSide);
  EXPECT_EQ(Sprites<TExploseSprite>()[0]->Level(), 1);
}

TEST_F(TMineTest, OnlyATankThatWillSurviveIsHeldOnTheField) {
  TTankSprite& strong = Enemy({32, 100}, 2);
  TTankSprite& doomed = Enemy({32, 300}, 1);
  Throw(strong, -100);
  FinishFlight(Throw(doomed, -100));
  EXPECT_EQ(strong.X, 16);
  EXPECT_LT(doomed.X, -100);
}

TEST_F(TMineTest, TankThrownOffTheFieldDiesThereEvenJustAfterAnotherBlast) {
  for (const int blastDelay : {0, 250}) {
    TTankSprite& tank = Enemy({32, 300}, 2);
    tank.SetPower(0);
    tank.BlastDelay = blastDelay;
    TFlyingTank& carrier = Throw(tank, -100);
    carrier.Level = 3;
    FinishFlight(carrier);
    Move(20);
    EXPECT_TRUE(tank.Dying) << blastDelay;
    ClearField();
  }
}

TEST_F(TMineTest, WreckBurnsInFlightAndShowsItsExplosionOnLanding) {
  TTankSprite& tank = Enemy({160, 160}, 1);
  tank.SetLife(0);
  const TFlyingTank& carrier = Throw(tank);
  EXPECT_EQ(carrier.Image, &World.Image(TImage::Burst48));
  FinishFlight(carrier);
  EXPECT_TRUE(tank.Image->HasPattern(tank.GetDrawFrame()));
  Move(30);
  EXPECT_TRUE(tank.IsDead());
}

TEST_F(TMineTest, CarrierFreedEarlyPutsItsTankBackWithoutABlast) {
  TTankSprite& tank = Enemy({160, 160}, 8);
  Throw(tank).Dead();
  Sweep();
  EXPECT_TRUE(tank.Visible && tank.Active);
  EXPECT_TRUE(Sprites<TExploseSprite>().empty());
}

TEST_F(TMineTest, CarrierWhoseTankIsGoneEndsWithoutLandingOrBlast) {
  for (const bool freed : {false, true}) {
    TTankSprite& tank = Player({160, 160}, 8);
    const TFlyingTank& carrier = Throw(tank);
    Move(10);
    State.EndStage();
    if (freed) Sweep();
    FinishFlight(carrier);
    EXPECT_TRUE(freed || !tank.Visible);
    EXPECT_TRUE(Sprites<TExploseSprite>().empty());
    ClearField();
  }
}

}  // namespace
}  // namespace tarnvik
