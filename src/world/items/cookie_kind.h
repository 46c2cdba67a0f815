// The kinds of bonus item. A kind's number is also the pattern of its picture.
#pragma once

#include <cstdint>

#include "world/tanks/equipment.h"

namespace tarnvik {

enum class TCookieKind : std::uint8_t {
  SpeedUp,
  LifeUp,
  PowerUp,
  LevelUp,
  MaxLevels,
  Amphibious,
  AntiSkid,
  Shield,
  MemoryOfSea,
  Score200,
  Score500,
  Score1000,
  Score2000,
  Invincibility,
  GuardFlag,
  Freeze,
  Bomb,
  ExtraLife,
  MaxSupplies,
  Ammo,
  RapidGun,
  FireGun,
  ArmourPiercingGun,
  ExplosionGun,
  Mine,
};
inline constexpr int CookieKindCount = 25;

// Levels, life and armour.
constexpr bool IsUpgrade(TCookieKind kind) {
  return kind < TCookieKind::Score200;
}

// The item that gives an armour state other than None.
constexpr TCookieKind CookieOf(TArmour armour) {
  return static_cast<TCookieKind>(static_cast<int>(TCookieKind::Amphibious) + static_cast<int>(armour) - 1);
}

// The item that gives a weapon; for the normal gun, plain ammunition.
constexpr TCookieKind CookieOf(TWeapon weapon) {
  return static_cast<TCookieKind>(static_cast<int>(TCookieKind::Ammo) + static_cast<int>(weapon));
}

}  // namespace tarnvik
