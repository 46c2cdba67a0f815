#include "world/tanks/gun.h"

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/arms/arms_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr std::array RapidDrift{0, 1, 0, -1, 0, 1, 0, -1};
constexpr std::array RapidSpread{0, 1, 2, 1, 0, -1, -2, -1};

// Straight behind the tank first, then to either side in turn, straight ahead last.
constexpr std::array MineSpotOrder{0, 1, -1, 2, -2, 3, -3, 4, -4, 5, -5, 6};

struct TAim {
  int Offset = 0;  // pixels across the line of flight
  int Drift = 0;
};

TAim AimOf(TWeapon weapon, int level, int shot) {
  const int twinBarrel = (shot & 1) * 8 - 4;
  if (weapon == TWeapon::Rapid) {
    if (level == 1) return {twinBarrel, 0};
    if (level == 2) return {8 * RapidDrift.at(shot), RapidDrift.at(shot)};
    if (level == 3) return {4 * RapidSpread.at(shot), RapidSpread.at(shot)};
  } else if (weapon == TWeapon::Normal) {
    if (level == 2) return {twinBarrel, 0};
    if (level == 3) return {8 * RapidDrift.at(shot), 0};
  }
  return {};
}

bool IsTankNear(const TGeneral& state, TPoint spot) {
  for (const TTankSprite* tank : state.TankList()) {
    const int dx = Trunc(tank->X) - spot.X * CellSize;
    const int dy = Trunc(tank->Y) - spot.Y * CellSize;
    if (tank->Collidable && std::abs(dx) <= 24 && std::abs(dy) <= 24) return true;
  }
  return false;
}

bool IsFreeSpot(const TTankSprite& tank, TPoint spot) {
  for (const TPoint cell : {spot, {spot.X + 1, spot.Y}, {spot.X, spot.Y + 1}, {spot.X + 1, spot.Y + 1}}) {
    if (!IsFieldCell(cell.X, cell.Y) || !tank.CanPass(cell)) return false;
  }
  return !tank.World().MineGrid.Get(spot.X, spot.Y) && !IsTankNear(tank.World().GameState, spot);
}

}  // namespace

void FireShot(TTankSprite& tank, TWeapon weapon) {
  tank.ShotCounter = (tank.ShotCounter + 1) % static_cast<int>(RapidDrift.size());
  auto& shot = tank.Engine()->Add<TArmsSprite>(tank.World(), weapon);
  shot.Side = tank.Side;
  shot.ShooterId = tank.UniqueId;
  shot.SetLevel(tank.PowerLevel);
  shot.SetDirection(tank.ShownDirection());

  // At full power every third rapid shot is free.
  if (weapon == TWeapon::Rapid && tank.PowerLevel == MaxPowerLevel && tank.ShotCounter % 3 == 0) ++tank.Ammo;

  const TAim aim = AimOf(weapon, tank.PowerLevel, tank.ShotCounter);
  const TPoint way = DirectionStep(tank.ShownDirection());
  shot.Drift = aim.Drift;
  shot.X = tank.X + (way.X + 1) * 8 + way.Y * aim.Offset;
  shot.Y = tank.Y + (way.Y + 1) * 8 + way.X * aim.Offset;
  shot.Visible = false;
}

bool LayMine(const TTankSprite& tank) {
  constexpr int SpotCount = MineSpots.size();
  const TPoint cell = tank.Cell();
  for (const int order : MineSpotOrder) {
    const TPoint away = MineSpots.at((static_cast<int>(tank.Direction) * 3 + order + SpotCount) % SpotCount);
    const TPoint spot{cell.X - away.X, cell.Y - away.Y};
    if (!IsFreeSpot(tank, spot)) continue;
    auto& mine = tank.Engine()->Add<TMineSprite>(tank.World());
    tank.World().MineGrid.Set(spot.X, spot.Y, &mine);
    mine.Side = tank.Side;
    mine.SetLevel(tank.PowerLevel);
    mine.X = spot.X * CellSize + 8;
    mine.Y = spot.Y * CellSize + 8;
    return true;
  }
  return false;
}

}  // namespace tarnvik
