#include <gmock/gmock.h>

#include "world/animation/string_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/items/cookie_effects.h"
#include "world/tanks/tank_fixture.h"

namespace tarnvik {
namespace {

using enum TCookieKind;
using testing::ElementsAre;
using Cookie = TTankFixture;

TCookieSprite& Give(TTankWorld& world, TTankSprite& tank, TCookieKind kind) {
  auto& cookie = world.Add<TCookieSprite>(200, 200, 30);
  cookie.SetKind(kind);
  cookie.PickUp(tank);
  return cookie;
}

TEnemyTank& GreedyEnemy(TTankWorld& world, int kind = 0) {
  TEnemyTank& enemy = world.Enemy(kind);
  enemy.SetArmour(TArmour::MemoryOfSea);
  return enemy;
}

// Life, speed, power, armour, weapon and ammunition.
using TKit = std::array<int, 6>;

TKit KitOf(const TTankSprite& tank) {
  return {tank.Life,
          tank.SpeedLevel,
          tank.PowerLevel,
          static_cast<int>(tank.Armour),
          static_cast<int>(tank.Weapon),
          tank.Ammo};
}

TEST_F(Cookie, LiesOnTheFieldForItsBlinksAndSixAndAHalfSeconds) {
  Add<TCookieSprite>(200, 200, 30);
  Move(36500 / StepTime);
  EXPECT_EQ(State.CookiesOnField, 1);
  Move(3);
  EXPECT_EQ(State.CookiesOnField, 0);
  EXPECT_TRUE(Sprites<TCookieSprite>().empty());
}

TEST_F(Cookie, IsTakenOnceAndNotBeforeItIsArmed) {
  TTankSprite& tank = Player();
  Add<TCookieSprite>(160, 160, 30);
  Move(1500 / StepTime);
  EXPECT_EQ(tank.SpeedLevel, 0);
  Move();
  EXPECT_EQ(tank.InvincibleTime, 1000 - StepTime);
  Move(1250 / StepTime + 1);
  EXPECT_EQ(tank.SpeedLevel, 1);
  EXPECT_EQ(State.CookiesOnField, 0);
  EXPECT_THAT(Sounds.Played, ElementsAre(TSound::GetCookie));
}

TEST_F(Cookie, EquipsAndPaysAPlayer) {
  const struct {
    TCookieKind Kind;
    TKit Kit;
    int Score = 100;
  } cases[] = {{SpeedUp, {4, 1, 0, 0, 1, 50}},
               {LifeUp, {5, 0, 0, 0, 1, 50}},
               {PowerUp, {4, 0, 1, 0, 1, 50}},
               {LevelUp, {5, 1, 1, 0, 1, 50}},
               {MaxLevels, {4, 3, 3, 4, 1, 50}},
               {Amphibious, {4, 0, 0, 1, 1, 50}},
               {AntiSkid, {4, 0, 0, 2, 1, 50}},
               {Shield, {4, 0, 0, 3, 1, 50}},
               {MemoryOfSea, {4, 0, 0, 4, 1, 50}},
               {Score200, {4, 0, 0, 0, 1, 50}, 200},
               {Score500, {4, 0, 0, 0, 1, 50}, 500},
               {Score1000, {4, 0, 0, 0, 1, 50}, 1000},
               {Score2000, {4, 0, 0, 0, 1, 50}, 2000},
               {GuardFlag, {4, 0, 0, 0, 1, 50}},
               {MaxSupplies, {8, 0, 0, 0, 1, 250}},
               {Ammo, {4, 0, 0, 0, 1, 100}},
               {RapidGun, {4, 0, 0, 0, 1, 100}},
               {FireGun, {4, 0, 0, 0, 2, 30}},
               {ArmourPiercingGun, {4, 0, 0, 0, 3, 10}},
               {ExplosionGun, {4, 0, 0, 0, 4, 20}},
               {Mine, {4, 0, 0, 0, 5, 15}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Kind));
    TTankWorld world;
    TTankSprite& tank = world.Player();
    tank.SetSlowed(true);
    Give(world, tank, c.Kind);
    EXPECT_EQ(KitOf(tank), c.Kit);
    EXPECT_EQ(world.State.GetScore(1), c.Score);
    EXPECT_EQ(tank.Slowed, c.Kind > MemoryOfSea && c.Kind != MaxSupplies);
  }
}

TEST_F(Cookie, EnemiesTakeOnlySomeKinds) {
  const auto taken = [](const TTankSprite& tank) {
    std::string marks;
    for (int kind = 0; kind < CookieKindCount; ++kind)
      marks += MayTake(tank, static_cast<TCookieKind>(kind)) ? 'x' : '.';
    return marks;
  };
  EXPECT_EQ(taken(Enemy(0)), "...................x.....");
  EXPECT_EQ(taken(Enemy(4)), "....................x....");
  EXPECT_EQ(taken(Enemy(9)), "xxxxxxxxx............x...");
  EXPECT_EQ(taken(GreedyEnemy(*this, 20)), "xxxxxxxxx....xxxxxxx....x");

  TEnemyTank& plain = Enemy(0);
  Give(*this, plain, SpeedUp);
  EXPECT_EQ(plain.SpeedLevel, -1);
  EXPECT_TRUE(Sounds.Played.empty());
}

TEST_F(Cookie, SomeHelpEveryLivingTankOfTheSideThatHasAppeared) {
  TTankSprite& partner = Player(2);
  TEnemyTank& comrade = Enemy(8);
  const TEnemyTank& newcomer = State.CreateEnemy(8);
  TEnemyTank& wreck = Enemy(8);
  wreck.SetLife(0);
  TTankSprite& player = Player();
  TEnemyTank& enemy = GreedyEnemy(*this);
  for (const TCookieKind kind : {MaxLevels, MaxSupplies}) {
    Give(*this, player, kind);
    Give(*this, enemy, kind);
  }
  EXPECT_EQ(KitOf(partner), (TKit{6, 1, 1, 4, 1, 100}));
  EXPECT_EQ(KitOf(comrade), (TKit{4, 0, 1, 4, 2, 60}));
  EXPECT_EQ(comrade.Kind, FirstEnemyLook + 9);
  EXPECT_EQ(KitOf(newcomer), (TKit{2, -1, 0, 0, 2, 30}));
  EXPECT_EQ(wreck.Life, 0);

  Give(*this, enemy, Invincibility);
  EXPECT_EQ(newcomer.Armour, TArmour::Shield);
  EXPECT_EQ(partner.Armour, TArmour::MemoryOfSea);
}

TEST_F(Cookie, TimedEffectsAddUpOnlyWhileMuchIsLeft) {
  TTankSprite& tank = Player();
  World.EnemyFreezeTime = 9000;
  for (const auto& [invincible, frozen] : {std::pair{26000, 20000}, {40500, 30000}}) {
    Give(*this, tank, Invincibility);
    EXPECT_EQ(tank.InvincibleTime, invincible);
    Give(*this, tank, Freeze);
    EXPECT_EQ(World.EnemyFreezeTime, frozen);
  }
  Give(*this, GreedyEnemy(*this), Freeze);
  EXPECT_EQ(World.PlayerFreezeTime, 10000);
}

TEST_F(Cookie, APlayerFortifiesTheFlagAndAnEnemyEndsItsGuard) {
  State.CreateFlag(false);
  Give(*this, GreedyEnemy(*this), GuardFlag);
  Move();
  EXPECT_FALSE(State.Flag->Invincible);
  Give(*this, Player(), GuardFlag);
  EXPECT_TRUE(IsSteel(World.WallMap.GetChip(19, 28)));
}

TEST_F(Cookie, ABombDestroysTheOtherSideEvenWhenInvincible) {
  TTankSprite& player = Player();
  TEnemyTank& enemy = GreedyEnemy(*this);
  const TEnemyTank& newcomer = State.CreateEnemy(0);
  player.SetInvincible(9000);
  Give(*this, enemy, Bomb);
  EXPECT_TRUE(player.Dying);
  EXPECT_EQ(State.GetLives(1), 2);
  EXPECT_FALSE(enemy.Dying);
  Give(*this, Player(2), Bomb);
  EXPECT_TRUE(enemy.Dying);
  EXPECT_FALSE(newcomer.Dying);
}

TEST_F(Cookie, AnExtraLifeReinforcesEveryQueuedKindOfTheComputer) {
  State.EnemyCounts = {0, 0, 0, 2, 0, 0, 0, 1};
  State.SetLives(ComputerSide, 3);
  Give(*this, GreedyEnemy(*this, 5), ExtraLife);
  EXPECT_EQ(State.EnemyCounts, (TKindCounts{0, 0, 0, 3, 0, 1, 0, 2}));
  EXPECT_EQ(State.GetLives(ComputerSide), 6);
  Give(*this, Player(), ExtraLife);
  EXPECT_EQ(State.GetLives(1), 4);
}

TEST_F(Cookie, FliesToWhereItsEffectShows) {
  const auto exit = [&](TTankSprite& tank, TCookieKind kind) {
    const TKeyFrame last = Give(*this, tank, kind).KeyFrames().back();
    return std::tuple(last.X, last.Y, last.Alpha);
  };
  TTankSprite& second = Player(2);
  EXPECT_EQ(exit(Player(), Score200), std::tuple(-10, -10, 0));
  EXPECT_EQ(exit(second, Mine), std::tuple(650, 490, 0));
  EXPECT_EQ(exit(second, Freeze), std::tuple(320, 464, 64));
  EXPECT_EQ(exit(Enemy(), Ammo), std::tuple(320, -16, 64));
}

TEST_F(Cookie, ItsNameMeetsItselfOverTheItemAndFloatsAway) {
  const std::pair<TCookieKind, TRect> cases[] = {{SpeedUp, Bounds(180, 207, 72, 18)},
                                                 {MaxLevels, Bounds(171, 162, 90, 108)},
                                                 {Ammo, Bounds(188, 208, 56, 16)}};
  TTankSprite& tank = Player();
  const auto texts = Sprites<TStringSprite>().size();
  for (const auto& [kind, rect] : cases) {
    Give(*this, tank, kind);
    EXPECT_EQ(Sprites<TStringSprite>().size(), texts + 2);
    Move(300 / StepTime);
    EXPECT_EQ(Sprites<TStringSprite>().size(), texts + 1);
    EXPECT_EQ(Sprites<TStringSprite>().back()->GetBoundsRect(), rect.Moved(-CellSize, -CellSize));
    Move(1700 / StepTime);
    EXPECT_EQ(Sprites<TStringSprite>().size(), texts);
  }
}

TEST_F(Cookie, AnUnknownKindLeavesTheCountWithoutEffect) {
  EXPECT_TRUE(Give(*this, Player(), TCookieKind{CookieKindCount}).IsDead());
  EXPECT_EQ(State.CookiesOnField, 0);
  EXPECT_EQ(State.GetScore(1), 0);
}

}  // namespace
}  // namespace tarnvik
