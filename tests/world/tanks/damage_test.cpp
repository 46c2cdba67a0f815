#include <gmock/gmock.h>

#include <map>

#include "world/animation/string_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/flying_tank.h"
#include "world/arms/mine_sprite.h"
#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using TankDamage = TTankFixture;

TEST_F(TankDamage, APlayerLosesArmourFirstAndThenTheHigherLevel) {
  TTankSprite& tank = Player();
  tank.SetLife(8);
  tank.SetSpeed(2);
  tank.SetPower(1);
  const struct {
    TArmour Before;
    TArmour After;
    int Speed;
    int Power;
  } hits[] = {{TArmour::MemoryOfSea, TArmour::MemoryOfSea, 2, 1},
              {TArmour::AntiSkid, TArmour::None, 2, 1},
              {TArmour::None, TArmour::None, 1, 1},
              {TArmour::None, TArmour::None, 1, 0}};
  for (const auto& hit : hits) {
    tank.SetArmour(hit.Before);
    tank.SetInvincible(-10);
    tank.Hit(1, ComputerSide);
    tank.Hit(1, ComputerSide);
    EXPECT_EQ(std::tuple(tank.Armour, tank.SpeedLevel, tank.PowerLevel),
              std::tuple(hit.After, hit.Speed, hit.Power));
    EXPECT_EQ(tank.InvincibleTime, 750);
  }
  EXPECT_EQ(tank.Life, 4);
  EXPECT_THAT(CookieKinds(), ElementsAre(TCookieKind::AntiSkid));
}

TEST_F(TankDamage, AnEnemyGivesBackWhatItPickedUpAndItsArmourAtHalfLife) {
  TEnemyTank& tank = Enemy(15);
  tank.SetLife(7);
  tank.SetPower(3);
  tank.SetSpeed(-2);
  for (int i = 0; i < 3; ++i) tank.Hit(1, 1);
  EXPECT_THAT(CookieKinds(), ElementsAre(TCookieKind::PowerUp, TCookieKind::SpeedUp));
  EXPECT_EQ(std::pair(tank.SpeedLevel, tank.PowerLevel), std::pair(-3, 2));
  tank.Hit(1, 1);
  EXPECT_EQ(tank.Armour, TArmour::None);
  EXPECT_EQ(CookieKinds().back(), TCookieKind::Amphibious);
  Move(11500 / StepTime + 1);
  EXPECT_EQ(State.CookiesOnField, 0);
}

TEST_F(TankDamage, KillsScoreByKindDamageAndCombo) {
  Enemy(10).Hit(3, NeutralSide);
  EXPECT_EQ(Sprites<TStringSprite>().back()->Text(), "");

  const struct {
    int Kind;
    int Damage;
    int Score;
    std::string Text;
  } kills[] = {
      {10, 1, 140, "+ 140"}, {10, 1, 175, " 2 Combos\xFF+140 x125%"}, {0, 2, 90, " 3 Combos\xFF+ 60 x150%"}};
  const auto texts = Sprites<TStringSprite>().size();
  for (const auto& kill : kills) {
    const int before = State.GetScore(2);
    TEnemyTank& tank = Enemy(kill.Kind);
    tank.SetLife(1);
    tank.Hit(kill.Damage, 2);
    EXPECT_EQ(State.GetScore(2) - before, kill.Score);
    EXPECT_EQ(Sprites<TStringSprite>().back()->Text(), kill.Text);
  }
  EXPECT_EQ(State.GetKills(2)->at(10), 2);
  EXPECT_EQ(State.EnemiesOnField, 0);
  Step(1800 / StepTime);
  EXPECT_EQ(Sprites<TStringSprite>().size(), texts);
  EXPECT_EQ(State.TankCount(), 0);
}

TEST_F(TankDamage, ACarriersCargoFollowsTheDraw) {
  using enum TCookieKind;
  const std::map<int, TCookieKind> lastDraws{
      {5, SpeedUp},   {21, LifeUp},    {27, PowerUp},    {30, LevelUp},       {50, Score200},
      {63, Score500}, {71, Score1000}, {76, Score2000},  {84, Invincibility}, {94, GuardFlag},
      {100, Freeze},  {104, Bomb},     {106, ExtraLife}, {139, FireGun}};
  for (int draw = 0; draw < 140; ++draw) {
    TEnemyTank& carrier = Enemy(9);
    Rig({{2, 0}, {140, draw}});
    carrier.SetLife(0);
    EXPECT_EQ(CookieKinds().back(), lastDraws.lower_bound(draw)->second) << draw;
  }
  Enemy(8).SetLife(0);
  EXPECT_EQ(State.CookiesOnField, 140);
}

TEST_F(TankDamage, CargoFliesFromTheWreckToItsDrawnPlace) {
  TEnemyTank& carrier = Enemy(1);
  Rig({{2, 1}, {140, 0}, {38, 37}, {28, 1}});
  carrier.SetLife(0);
  const TCookieSprite& cookie = *Sprites<TCookieSprite>().at(0);
  EXPECT_EQ(std::pair(cookie.X, cookie.Y), std::pair(320.0, 160.0));
  Move(13);
  EXPECT_EQ(std::pair(cookie.X, cookie.Y), std::pair(616.0, 40.0));
  EXPECT_THAT(Sounds.Played, ElementsAre(TSound::ExploseShort2));
}

TEST_F(TankDamage, APlayersDeathBringsTheNextTankWhileLivesLast) {
  TTankSprite& first = Player();
  first.SetSpeed(3);
  first.SetArmour(TArmour::MemoryOfSea);
  first.SetLife(0);
  first.Die();
  EXPECT_EQ(State.GetLives(1), 2);
  EXPECT_THAT(CookieKinds(), ElementsAre(TCookieKind::MemoryOfSea));
  ASSERT_NE(State.GetTank(1), &first);
  EXPECT_EQ(State.GetTank(1)->SpeedLevel, 3);
  State.GetTank(1)->SetLife(0);
  EXPECT_EQ(State.GetTank(1)->SpeedLevel, 0);
  State.GetTank(1)->SetLife(0);
  EXPECT_EQ(State.GetTank(1), nullptr);
}

TMineSprite& ArmedMine(TTankWorld& world, int level, int side) {
  auto& mine = world.Add<TMineSprite>();
  mine.SetLevel(level);
  mine.Side = side;
  mine.X = 152;
  mine.Y = 168;
  mine.Collidable = true;
  return mine;
}

TEST_F(TankDamage, MinesSlowThrowAndHurtByLevelAndArmour) {
  using enum TArmour;
  const struct {
    int Level;
    TArmour Armour;
    bool Invincible;
    bool Explodes;
    bool Slowed;
    bool Thrown;
    int Damage;
  } cases[] = {{0, None, false, true, false, false, 0},        {1, None, false, true, true, false, 0},
               {2, None, false, true, true, true, 1},          {3, None, false, true, true, true, 2},
               {2, Amphibious, false, true, true, true, 0},    {3, Shield, false, true, true, true, 1},
               {2, AntiSkid, false, false, false, false, 0},   {3, AntiSkid, false, true, false, true, 0},
               {2, MemoryOfSea, false, true, false, false, 0}, {3, MemoryOfSea, false, true, true, false, 0},
               {3, Shield, true, true, false, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    TTankWorld world;
    TTankSprite& tank = world.Player();
    tank.SetArmour(c.Armour);
    tank.SetInvincible(c.Invincible ? 1000 : 0);
    const TMineSprite& mine = ArmedMine(world, c.Level, ComputerSide);
    tank.Collision();
    EXPECT_EQ(mine.Exploded, c.Explodes);
    EXPECT_EQ(tank.Slowed, c.Slowed);
    EXPECT_EQ(tank.Active, !c.Thrown);
    EXPECT_EQ(tank.Life, 4 - c.Damage);
    EXPECT_EQ(tank.Armour, c.Thrown && !c.Invincible ? None : c.Armour);
  }
}

TEST_F(TankDamage, IsThrownOnceAwayFromAHostileMine) {
  TTankSprite& tank = Player();
  const TMineSprite& friendly = ArmedMine(*this, 3, 2);
  ArmedMine(*this, 3, ComputerSide);
  ArmedMine(*this, 3, ComputerSide);
  tank.Collision();
  EXPECT_FALSE(friendly.Exploded);
  ASSERT_EQ(Sprites<TFlyingTank>().size(), 1U);
  const TFlyingTank& flight = *Sprites<TFlyingTank>().front();
  EXPECT_EQ(
      (std::array{flight.VelocityX, flight.VelocityY, flight.RiseSpeed, flight.Spin * flight.SpinChange}),
      (std::array<double, 4>{80, 0, 5, 600 * -55}));
}

TEST_F(TankDamage, HostileFiresBurnAtIntervals) {
  for (const auto& [side, burns] : {std::pair{ComputerSide, 0}, {NeutralSide, 2}, {1, 3}}) {
    TTankWorld world;
    TEnemyTank& tank = world.Enemy(14, 160, 160);
    auto& fire = world.Add<TFireSprite>();
    fire.SetSide(side);
    fire.Place({10, 10});
    world.Move(4);
    EXPECT_EQ(tank.Life, 6);
    world.Move(2000 / StepTime);
    EXPECT_EQ(tank.Life, 6 - burns);
  }
}

TEST_F(TankDamage, AWreckLeavesTheItemThatItTouchesWhereItLies) {
  auto& fire = Add<TFireSprite>();
  fire.SetSide(ComputerSide);
  fire.Place({10, 10});
  Move(10);
  TTankSprite& tank = Player();
  tank.SetLife(1);
  auto& cookie = Add<TCookieSprite>(160, 160, 30);
  cookie.SetKind(TCookieKind::Score2000);
  cookie.Collidable = true;
  tank.Collision();
  ASSERT_TRUE(tank.Dying);
  EXPECT_TRUE(cookie.Collidable);
  EXPECT_EQ(State.GetScore(1), 0);
}

TEST_F(TankDamage, ExplodesWhereItStoodWhenItDrivesToItsDeath) {
  auto& fire = Add<TFireSprite>();
  fire.Place({11, 10});
  Move(10);
  TEnemyTank& tank = Enemy(0, 176, 160);
  tank.Speed = 280;
  Move();
  EXPECT_EQ(Bounds(static_cast<int>(tank.X), static_cast<int>(tank.Y), tank.Width, tank.Height),
            Bounds(168, 152, 48, 48));
}

}  // namespace
}  // namespace tarnvik
