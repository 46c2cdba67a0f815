// What a tank can carry: the six weapons with their figures, and the armour states.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "world/assets.h"

namespace tarnvik {

// A weapon's number is also the number of its bullet picture and of its shot sound.
enum class TWeapon : std::uint8_t { Normal, Rapid, Fire, ArmourPiercing, Explosion, Mine };
inline constexpr int WeaponCount = 6;

enum class TArmour : std::uint8_t { None, Amphibious, AntiSkid, Shield, MemoryOfSea };
inline constexpr int ArmourCount = 5;

inline constexpr int MaxPowerLevel = 3;
inline constexpr int MaxPlayerSpeedLevel = 3;
inline constexpr int MaxAmmoPickUps = 5;

struct TWeaponInfo {
  int Ammo;  // per pick-up
  int BulletLife;
  int StartSpeed;  // 1/30000 pixel per millisecond
  int Accel;       // per second
  int TopSpeed;
  int Range;  // milliseconds of flight
  int Heat;
  int Reload;
  TImage HitImage;
};

// Mines do not fly: only their ammunition, heat and reload are read.
inline constexpr std::array<TWeaponInfo, WeaponCount> Weapons{{
    {1000, 1, 7000, -500, 7000, 1800, 8, 125, TImage::Burst16},
    {50, 1, 10000, -750, 10000, 2750, 4, 75, TImage::Burst16},
    {30, 1, 7000, -1500, 7000, 1200, 8, 180, TImage::Burst32A},
    {10, 8, 2500, 7500, 7500, 2750, 16, 400, TImage::Burst32B},
    {20, 1, 4000, 8000, 8000, 2750, 12, 300, TImage::Burst32B},
    {15, 3, 0, 0, 0, 0, 0, 350, TImage::Mine},
}};

constexpr const TWeaponInfo& WeaponInfo(TWeapon weapon) {
  return Weapons.at(static_cast<std::size_t>(weapon));
}

}  // namespace tarnvik
