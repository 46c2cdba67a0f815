// Where a tank's shots start and where its mines come to lie.
#pragma once

#include "world/tanks/tank_sprite.h"

namespace tarnvik {

void FireShot(TTankSprite& tank, TWeapon weapon);
// False when there is no free spot around the tank.
bool LayMine(const TTankSprite& tank);

}  // namespace tarnvik
