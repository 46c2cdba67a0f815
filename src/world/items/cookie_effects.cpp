#include "world/items/cookie_effects.h"

#include <vector>

#include "world/arms/flag_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

using enum TCookieKind;

// Less than the items' names say: every item brings 100 points besides.
constexpr std::array ScoreBonus{100, 400, 900, 1900};

int Past(TCookieKind kind, TCookieKind first) {
  return static_cast<int>(kind) - static_cast<int>(first);
}

// A copy, because a player's death adds a tank to the list. Wrecks are past help and harm.
std::vector<TTankSprite*> AppearedTanks(TGeneral& state, bool players) {
  std::vector<TTankSprite*> tanks;
  const auto note = [&](TTankSprite* tank) {
    if (tank && tank->IsPlayer() == players && tank->HasAppeared() && !tank->Dying) tanks.push_back(tank);
  };
  if (players) {
    for (int player = 1; player <= state.PlayerCount(); ++player) note(state.GetTank(player));
  } else {
    for (TTankSprite* tank : state.TankList()) note(tank);
  }
  return tanks;
}

void AddAmmo(TTankSprite& tank) {
  tank.SetAmmo(tank.Ammo + WeaponInfo(tank.Weapon).Ammo);
}

void TakeWeapon(TTankSprite& tank, TWeapon weapon) {
  if (weapon != tank.Weapon) {
    tank.SetAmmo(0);
    tank.SetWeapon(weapon);
  }
  AddAmmo(tank);
}

void Upgrade(TTankSprite& tank, TCookieKind kind) {
  tank.SetSlowed(false);
  if (kind == SpeedUp || kind == LevelUp) tank.SetSpeed(tank.SpeedLevel + 1);
  if (kind == LifeUp || kind == LevelUp) tank.SetLife(tank.Life + 1);
  if (kind == PowerUp || kind == LevelUp) tank.SetPower(tank.PowerLevel + 1);
}

// The items that help a whole side also turn the computer's plain tanks into carriers.
void Rally(TTankSprite& tank) {
  if (!tank.IsPlayer() && !tank.IsCarrier()) tank.SetKind(tank.Kind + 1);
  tank.SetSlowed(false);
}

void RaiseSideLevels(TTankSprite& taker) {
  for (TTankSprite* tank : AppearedTanks(taker.World().GameState, taker.IsPlayer())) {
    Rally(*tank);
    tank->SetSpeed(tank->SpeedLevel + 1);
    tank->SetPower(tank->PowerLevel + 1);
    if (tank->Armour == TArmour::None) tank->SetArmour(TArmour::MemoryOfSea);
  }
  if (!taker.IsPlayer()) return;
  taker.SetSpeed(MaxPlayerSpeedLevel);
  taker.SetPower(MaxPowerLevel);
}

void SupplySide(TTankSprite& taker) {
  for (TTankSprite* tank : AppearedTanks(taker.World().GameState, taker.IsPlayer())) {
    Rally(*tank);
    tank->SetLife(tank->Life + 2);
    AddAmmo(*tank);
  }
  if (!taker.IsPlayer()) return;
  taker.SetLife(TLifeSprite::MaxLife);
  taker.SetAmmo(MaxAmmoPickUps * WeaponInfo(taker.Weapon).Ammo);
}

void Protect(TTankSprite& taker) {
  if (taker.IsPlayer()) {
    taker.SetInvincible(std::max(taker.InvincibleTime, 12500) + 12500);
    return;
  }
  for (TTankSprite* tank : taker.World().GameState.TankList()) {
    if (!tank->IsPlayer()) tank->SetArmour(TArmour::Shield);
  }
}

void ChangeFlagGuard(const TTankSprite& taker) {
  TFlagSprite* flag = taker.World().GameState.Flag;
  if (!flag) return;
  if (taker.IsPlayer()) {
    flag->Fortify(false);
  } else {
    flag->ExpireTimers();
  }
}

void FreezeOpponents(const TTankSprite& taker) {
  TWorld& world = taker.World();
  if (taker.IsPlayer()) {
    world.EnemyFreezeTime = std::max(world.EnemyFreezeTime, 10000) + 10000;
  } else {
    world.PlayerFreezeTime = 10000;
  }
}

// The computer gains one more tank of every kind still to come, and of the taker's own.
void AddLives(const TTankSprite& taker) {
  TGeneral& state = taker.World().GameState;
  const auto addLife = [&] { state.SetLives(taker.Side, state.GetLives(taker.Side) + 1); };
  if (taker.IsPlayer()) {
    addLife();
    return;
  }
  for (int kind = 0; kind < EnemyKindCount; ++kind) {
    auto& count = state.EnemyCounts.at(kind);
    const bool wanted = count > 0 || kind == taker.Kind - FirstEnemyLook;
    if (!wanted || count == UINT16_MAX) continue;
    ++count;
    addLife();
  }
}

}  // namespace

bool MayTake(const TTankSprite& tank, TCookieKind kind) {
  if (tank.IsPlayer() || kind == CookieOf(tank.Weapon)) return true;
  const bool greedy = tank.Armour == TArmour::MemoryOfSea;
  if (IsUpgrade(kind)) return greedy || tank.IsCarrier();
  return greedy && kind >= Invincibility && kind <= Ammo;
}

void ApplyCookie(TTankSprite& tank, TCookieKind kind) {
  TGeneral& state = tank.World().GameState;
  switch (kind) {
    case SpeedUp:
    case LifeUp:
    case PowerUp:
    case LevelUp:
      return Upgrade(tank, kind);
    case MaxLevels:
      return RaiseSideLevels(tank);
    case Amphibious:
    case AntiSkid:
    case Shield:
    case MemoryOfSea:
      tank.SetSlowed(false);
      return tank.SetArmour(static_cast<TArmour>(Past(kind, Amphibious) + 1));
    case Score200:
    case Score500:
    case Score1000:
    case Score2000:
      return state.AddScore(tank.Side, ScoreBonus.at(Past(kind, Score200)));
    case Invincibility:
      return Protect(tank);
    case GuardFlag:
      return ChangeFlagGuard(tank);
    case Freeze:
      return FreezeOpponents(tank);
    case Bomb:
      for (TTankSprite* victim : AppearedTanks(state, !tank.IsPlayer())) victim->SetLife(0);
      return;
    case ExtraLife:
      return AddLives(tank);
    case MaxSupplies:
      return SupplySide(tank);
    case Ammo:
      return AddAmmo(tank);
    case RapidGun:
    case FireGun:
    case ArmourPiercingGun:
    case ExplosionGun:
    case Mine:
      return TakeWeapon(tank, static_cast<TWeapon>(Past(kind, Ammo)));
  }
}

}  // namespace tarnvik
