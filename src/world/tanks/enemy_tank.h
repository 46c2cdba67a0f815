// The computer's tank: it follows a route map to the flag or wanders, and fires at random moments.
#pragma once

#include "world/tanks/tank_sprite.h"

namespace tarnvik {

class TEnemyTank : public TTankSprite {
 public:
  TEnemyTank(TSprite* parent, TWorld& world);

  void DoCollision(TSprite& other, bool& done) override;
  void Die() override;
  void Tick() override;

  int FireCounter = 120;  // one tick in so many fires the special weapon
  TCommand Command = TCommand::Brake;
  int TickCount = 0;
  bool Smart = false;  // steers by route map

 private:
  bool FollowRoute();
  bool IsAligned() const;
  int RouteSum(int x, int y) const;
  void Wander(int period);
  bool StaysOnField(TCommand command) const;
  void FireAtRandom(int period);
  bool IsDue(int period);
};

}  // namespace tarnvik
