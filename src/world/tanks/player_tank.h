// A tank steered by a player's input device.
#pragma once

#include "world/tanks/tank_sprite.h"

namespace tarnvik {

class TDXInput;

class TPlayerTank : public TTankSprite {
 public:
  // The side comes first: the setters of the start equipment refresh that player's display.
  TPlayerTank(TSprite* parent, TWorld& world, int side = 1);

  void SetLife(int value) override;
  // Spends one of the player's lives and brings in the next tank.
  void Die() override;
  void Tick() override;

  const TDXInput* Input = nullptr;  // without one the tank takes no commands
};

}  // namespace tarnvik
