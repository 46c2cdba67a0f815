#include "world/tanks/life_sprite.h"

#include "world/world_fixture.h"

namespace tarnvik {
namespace {

using LifeSprite = TWorldFixture;

TEST_F(LifeSprite, ClampsLifeAndIgnoresHarmlessHits) {
  auto& sprite = Add<TLifeSprite>();
  sprite.SetLife(9);
  sprite.Hit(0, 1);
  sprite.Hit(-2, 1);
  EXPECT_EQ(sprite.Life, 8);
  sprite.SetLife(3);
  EXPECT_FALSE(sprite.Dying);
  sprite.Hit(5, 1);
  EXPECT_EQ(sprite.Life, 0);
  EXPECT_TRUE(sprite.Dying);
  EXPECT_FALSE(sprite.Collidable);
}

TEST_F(LifeSprite, CrashCostsBothTheWeakerLifeUnlessTheCrasherIsInvincible) {
  for (const bool invincible : {false, true}) {
    auto& shot = Add<TLifeSprite>();
    auto& target = Add<TLifeSprite>();
    shot.Life = 2;
    shot.Invincible = invincible;
    target.Life = 5;
    shot.Crash(target);
    EXPECT_EQ(shot.Life, invincible ? 2 : 0);
    EXPECT_EQ(target.Life, invincible ? 0 : 3);
  }
}

TEST_F(LifeSprite, GoesOneMoveAfterItsLastPattern) {
  auto& sprite = Add<TLifeSprite>();
  sprite.AnimCount = 5;
  sprite.AnimSpeed = 0.015;
  sprite.AnimLooped = true;
  sprite.Die();
  Move(14);
  EXPECT_FALSE(sprite.IsDead());
  Move();
  EXPECT_TRUE(sprite.IsDead());
}

}  // namespace
}  // namespace tarnvik
