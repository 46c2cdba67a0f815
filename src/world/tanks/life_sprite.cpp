#include "world/tanks/life_sprite.h"

#include <algorithm>

namespace tarnvik {

TLifeSprite::TLifeSprite(TSprite* parent, TWorld& world) : TImageSprite(parent), FWorld(world) {}

void TLifeSprite::SetLife(int value) {
  if (value == Life) return;
  Life = std::clamp(value, 0, MaxLife);
  if (Life == 0) Die();
}

void TLifeSprite::Die() {
  Collidable = false;
  Dying = true;
  AnimLooped = false;
}

void TLifeSprite::Hit(int damage, int /*attackerSide*/) {
  if (IsHurtBy(damage)) SetLife(Life - damage);
}

void TLifeSprite::Crash(TLifeSprite& other) {
  constexpr int CrushingDamage = 100;
  const int damage = Invincible ? CrushingDamage : std::min(other.Life, Life);
  other.Hit(damage, Side);
  Hit(damage, other.Side);
}

void TLifeSprite::DoMove(int moveCount) {
  if (BlastDelay > 0) BlastDelay -= moveCount;
  if (HurtDelay > 0) HurtDelay -= moveCount;
  if (Dying && !AnimLooped && AnimPos >= AnimCount - 1) Dead();
  TImageSprite::DoMove(moveCount);
}

}  // namespace tarnvik
