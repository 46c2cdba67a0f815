// The base of everything that has life points, can be hit and dies with an animation.
#pragma once

#include "engine/image_sprite.h"

namespace tarnvik {

class TWorld;

class TLifeSprite : public TImageSprite {
 public:
  static constexpr int MaxLife = 8;

  TLifeSprite(TSprite* parent, TWorld& world);

  TWorld& World() const { return FWorld; }

  // Clamps to 0..MaxLife; reaching 0 starts the death.
  virtual void SetLife(int value);
  // An override chooses its death picture first and then calls this.
  virtual void Die();
  // attackerSide is the side of whatever caused the damage; it decides who scores.
  virtual void Hit(int damage, int attackerSide);
  // The mutual damage of two sprites that touch.
  void Crash(TLifeSprite& other);

  void DoMove(int moveCount) override;

  int Life = 1;
  bool Dying = false;
  bool Invincible = false;
  int BlastDelay = 0;  // milliseconds until a blast can hurt again
  int HurtDelay = 0;   // milliseconds until a fire can burn again

 protected:
  bool IsHurtBy(int damage) const { return Life >= 1 && damage >= 1 && !Invincible; }

 private:
  TWorld& FWorld;
};

}  // namespace tarnvik
