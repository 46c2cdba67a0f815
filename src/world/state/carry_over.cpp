#include "world/state/carry_over.h"

#include <algorithm>

#include "world/tanks/tank_sprite.h"

namespace tarnvik {

void TCarryOver::Save(const TTankSprite* tank) {
  if (!tank) {
    *this = {};
    return;
  }
  *this = {tank->Life, tank->SpeedLevel, tank->PowerLevel, tank->Ammo, tank->Weapon, tank->Armour, Kept};
}

void TCarryOver::Restore(TTankSprite& tank) const {
  if (Life <= 0) return;
  tank.SetLife(Life);
  tank.SetWeapon(Weapon);
  tank.SetAmmo(Ammo);
  tank.SetSpeed(SpeedLevel);
  tank.SetPower(PowerLevel);
  tank.SetArmour(Armour);
}

void TCarryOver::Keep(const TTankSprite* tank) {
  if (!tank) {
    *this = {};
    return;
  }
  *this = {Life, tank->SpeedLevel, tank->PowerLevel, tank->Ammo, tank->Weapon, Armour, true};
}

void TCarryOver::ApplyKept(TTankSprite& tank) {
  if (!Kept) return;
  Kept = false;
  const int ownAmmo = Weapon == tank.Weapon ? tank.Ammo : 0;
  tank.SetWeapon(Weapon);
  // The record may come from a saved game, so it is cut to size before it is added to.
  tank.SetAmmo(std::min(Ammo, MaxAmmoPickUps * WeaponInfo(Weapon).Ammo) + ownAmmo);
  tank.SetSpeed(std::max(SpeedLevel, tank.SpeedLevel));
  tank.SetPower(std::max(PowerLevel, tank.PowerLevel));
}

}  // namespace tarnvik
