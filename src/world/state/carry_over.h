// The upgrades that a player takes into the next stage, or over a death in the protecting armour.
#pragma once

#include "world/tanks/equipment.h"

namespace tarnvik {

class TTankSprite;

// Where a tank is passed by pointer, null means that the player has none: the record is emptied.
struct TCarryOver {
  int Life = 0;  // 0: the player ended the stage without a tank
  int SpeedLevel = 0;
  int PowerLevel = 0;
  int Ammo = 0;
  TWeapon Weapon = TWeapon::Normal;
  TArmour Armour = TArmour::None;
  bool Kept = false;  // upgrades from a protected death wait for the next tank

  // From the end of one stage to the start of the next.
  void Save(const TTankSprite* tank);
  void Restore(TTankSprite& tank) const;

  // From a protected death to the next life.
  void Keep(const TTankSprite* tank);
  void ApplyKept(TTankSprite& tank);

  bool operator==(const TCarryOver&) const = default;
};

}  // namespace tarnvik
