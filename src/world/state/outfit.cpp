#include "world/state/outfit.h"

#include <array>

#include "base/random.h"
#include "base/rounding.h"
#include "world/tanks/enemy_tank.h"

namespace tarnvik {

namespace {

struct TOutfit {
  int Levels;  // of speed and of power
  int Life;
  TWeapon Weapon;
  int AmmoPickUps;
  TArmour Armour = TArmour::None;
};

constexpr std::array<TOutfit, MaxDifficulty + 1> LevelOutfits{{
    {1, 6, TWeapon::Rapid, 2},
    {0, 5, TWeapon::Rapid, 2},
    {0, 4, TWeapon::Rapid, 1},
    {0, 3, TWeapon::Rapid, 1},
    {0, 3, TWeapon::Rapid, 1},
    {0, 3, TWeapon::Rapid, 1},
}};

struct TNamedOutfit {
  std::string_view Name;
  TOutfit Outfit;
};

constexpr std::array<TNamedOutfit, 2> NamedOutfits{{
    {"Brennmar", {2, 4, TWeapon::Explosion, 2, TArmour::AntiSkid}},
    {"Kestu", {2, 4, TWeapon::Fire, 3, TArmour::Amphibious}},
}};

const TOutfit& ChooseOutfit(int level, std::string_view name) {
  for (const TNamedOutfit& named : NamedOutfits) {
    if (named.Name == name) return named.Outfit;
  }
  return LevelOutfits.at(level);
}

// Mine layers and fire throwers do more harm by roaming.
int SmartThirds(TWeapon weapon) {
  if (weapon == TWeapon::Mine) return 1;
  return weapon == TWeapon::Fire ? 2 : 3;
}

}  // namespace

void OutfitEnemy(TEnemyTank& tank, int kind, const TDifficultyParams& difficulty, TRandom& random) {
  const TEnemyKind& row = EnemyKinds.at(kind);
  tank.SetKind(FirstEnemyLook + kind);
  tank.SetWeapon(row.Weapon);
  tank.SetAmmo(Round(WeaponInfo(row.Weapon).Ammo * difficulty.AmmoPercent / 100.0));
  tank.SetLife(row.Life);
  tank.SetSpeed(row.SpeedLevel + difficulty.SpeedBonus);
  tank.SetPower(row.Power + difficulty.PowerBonus);
  tank.SetArmour(row.Armour);
  if (tank.IsCarrier()) tank.SetAmmo(tank.Ammo * 2);
  tank.Smart = random(100) <= difficulty.SmartPercent * SmartThirds(row.Weapon) / 3;
}

void OutfitPlayer(TTankSprite& tank, int level, std::string_view name, bool joinBonus) {
  const TOutfit& outfit = ChooseOutfit(level, name);
  const int bonus = joinBonus ? 1 : 0;
  tank.SetSpeed(outfit.Levels + bonus);
  tank.SetPower(outfit.Levels + bonus);
  tank.SetLife(outfit.Life);
  tank.SetWeapon(outfit.Weapon);
  tank.SetAmmo((outfit.AmmoPickUps + bonus) * WeaponInfo(outfit.Weapon).Ammo);
  tank.SetArmour(outfit.Armour);
}

}  // namespace tarnvik
