#include "world/tanks/spoils.h"

#include <algorithm>

#include "world/items/cookie_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int LostBlinks = 5;
constexpr int CargoBlinks = 30;

struct TCargo {
  TCookieKind Kind;
  int Chance;  // in CargoDraws
};

// The draws left over give the item of the tank's own weapon.
constexpr int CargoDraws = 140;
constexpr std::array<TCargo, 13> Cargoes{{
    {TCookieKind::SpeedUp, 6},
    {TCookieKind::LifeUp, 16},
    {TCookieKind::PowerUp, 6},
    {TCookieKind::LevelUp, 3},
    {TCookieKind::Score200, 20},
    {TCookieKind::Score500, 13},
    {TCookieKind::Score1000, 8},
    {TCookieKind::Score2000, 5},
    {TCookieKind::Invincibility, 8},
    {TCookieKind::GuardFlag, 10},
    {TCookieKind::Freeze, 6},
    {TCookieKind::Bomb, 4},
    {TCookieKind::ExtraLife, 2},
}};

TCookieKind DrawCargo(const TTankSprite& tank) {
  int draw = tank.World().Random(CargoDraws);
  for (const TCargo& cargo : Cargoes) {
    draw -= cargo.Chance;
    if (draw < 0) return cargo.Kind;
  }
  return CookieOf(tank.Weapon);
}

void DropCookie(const TTankSprite& tank, TCookieKind kind, int blinks) {
  ThrowCookie(tank.World(), kind, tank.X, tank.Y, blinks);
}

void DropArmour(TTankSprite& tank) {
  const TCookieKind kind = CookieOf(tank.Armour);
  tank.SetArmour(TArmour::None);
  DropCookie(tank, kind, LostBlinks);
}

void LosePlayerUpgrade(TTankSprite& tank) {
  if (tank.Armour == TArmour::None) {
    if (tank.SpeedLevel > tank.PowerLevel) {
      tank.SetSpeed(tank.SpeedLevel - 1);
    } else {
      tank.SetPower(tank.PowerLevel - 1);
    }
  } else if (tank.Armour != TArmour::MemoryOfSea) {
    DropArmour(tank);
  }
  tank.SetInvincible(std::max(tank.InvincibleTime, 0) + 750);
}

// A computer tank gives back only the levels that it picked up.
void LoseEnemyUpgrade(TTankSprite& tank) {
  const TEnemyKind& kind = EnemyKinds.at(tank.Kind - FirstEnemyLook);
  const TDifficultyParams& difficulty = tank.World().DifficultyParams;
  if (tank.Life * 2 <= kind.Life && tank.Armour != TArmour::None) {
    DropArmour(tank);
  } else if (tank.PowerLevel > kind.Power + difficulty.PowerBonus) {
    tank.SetPower(tank.PowerLevel - 1);
    DropCookie(tank, TCookieKind::PowerUp, LostBlinks);
  } else if (tank.SpeedLevel > kind.SpeedLevel + difficulty.SpeedBonus) {
    tank.SetSpeed(tank.SpeedLevel - 1);
    DropCookie(tank, TCookieKind::SpeedUp, LostBlinks);
  }
}

}  // namespace

void LoseUpgrade(TTankSprite& tank) {
  if (tank.IsPlayer()) {
    LosePlayerUpgrade(tank);
  } else {
    LoseEnemyUpgrade(tank);
  }
}

void DropCargo(TTankSprite& tank) {
  if (tank.IsPlayer() && tank.Armour == TArmour::MemoryOfSea) {
    tank.SetArmour(TArmour::None);
    if (tank.IsCarrier()) DropCookie(tank, TCookieKind::MemoryOfSea, LostBlinks);
  } else if (tank.IsCarrier()) {
    DropCookie(tank, DrawCargo(tank), CargoBlinks);
  }
}

}  // namespace tarnvik
