// The 24 kinds of computer tank. The odd kinds are carriers, which drop bonus items.
#pragma once

#include <array>

#include "stage/stage_data.h"
#include "world/tanks/equipment.h"

namespace tarnvik {

// A tank's look is 0..3 for the players and FirstEnemyLook + kind for the computer.
inline constexpr int FirstEnemyLook = 4;
inline constexpr int LookCount = FirstEnemyLook + EnemyKindCount;

struct TEnemyKind {
  TWeapon Weapon;
  int Life;
  int SpeedLevel;
  int Power;
  TArmour Armour;
  int KillCategory;  // the line of the stage tally that counts it
};

inline constexpr std::array<TEnemyKind, EnemyKindCount> EnemyKinds{{
    {TWeapon::Normal, 1, -1, 0, TArmour::None, 0},
    {TWeapon::Normal, 1, -1, 1, TArmour::Amphibious, 0},
    {TWeapon::Normal, 1, 0, 1, TArmour::None, 1},
    {TWeapon::Normal, 1, 0, 2, TArmour::Shield, 1},
    {TWeapon::Rapid, 1, 1, 0, TArmour::None, 2},
    {TWeapon::Rapid, 1, 1, 1, TArmour::AntiSkid, 2},
    {TWeapon::Rapid, 2, 2, 2, TArmour::None, 2},
    {TWeapon::Rapid, 2, 2, 3, TArmour::MemoryOfSea, 2},
    {TWeapon::Fire, 2, -1, 0, TArmour::None, 5},
    {TWeapon::Fire, 2, -1, 1, TArmour::None, 5},
    {TWeapon::Fire, 3, 0, 2, TArmour::None, 5},
    {TWeapon::Fire, 3, 0, 3, TArmour::Shield, 5},
    {TWeapon::ArmourPiercing, 5, -4, 0, TArmour::None, 6},
    {TWeapon::ArmourPiercing, 5, -3, 1, TArmour::None, 6},
    {TWeapon::ArmourPiercing, 6, -4, 1, TArmour::None, 7},
    {TWeapon::ArmourPiercing, 6, -3, 2, TArmour::Amphibious, 7},
    {TWeapon::Explosion, 3, -1, 0, TArmour::None, 4},
    {TWeapon::Explosion, 3, -1, 1, TArmour::Amphibious, 4},
    {TWeapon::Explosion, 4, -2, 2, TArmour::None, 4},
    {TWeapon::Explosion, 4, -2, 3, TArmour::AntiSkid, 4},
    {TWeapon::Mine, 2, -1, 0, TArmour::None, 3},
    {TWeapon::Mine, 2, -1, 1, TArmour::AntiSkid, 3},
    {TWeapon::Mine, 2, 0, 1, TArmour::None, 3},
    {TWeapon::Mine, 2, 0, 2, TArmour::MemoryOfSea, 3},
}};

}  // namespace tarnvik
