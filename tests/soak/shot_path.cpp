#include "soak/shot_path.h"

#include <algorithm>

#include "base/rounding.h"
#include "game/main_loop.h"
#include "stage/chips.h"
#include "world/arms/flag_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int ShotSize = 16;
constexpr double ShotSpeedUnit = 30000;
// The shots of a tank of power level 2 and up stray this far aside from the middle of its lane.
constexpr int ShotStray = 4;

bool StopsShot(int chip, TWallsInWay walls) {
  if (walls == TWallsInWay::WornAway && IsShotThrough(chip)) return false;
  return IsWall(chip) || chip == ChipBorder;
}

// Whether the walls under a shot's box stop it: any wall but trees stops a shot of life 1. The cells are
// those that the game's shot tests, one lane near its centre line, else the two lanes that it straddles.
bool WallStopsShot(TWorld& world, double x, double y, TPoint step, TWallsInWay walls) {
  const bool vertical = step.X == 0;
  const int halfLane = Round((vertical ? x : y) / (CellSize / 2.0)) + 1;
  const int first = Trunc((vertical ? y : x) / CellSize);
  for (int i = 0; i < (halfLane % 2 == 0 ? 2 : 1); ++i) {
    const int lane = halfLane / 2 - i;
    for (const int along : {first, first + 1}) {
      const int chip = vertical ? world.WallMap.GetChip(lane, along) : world.WallMap.GetChip(along, lane);
      if (StopsShot(chip, walls)) return true;
    }
  }
  return false;
}

}  // namespace

bool IsShotThrough(int chip) {
  return IsBrick(chip) || IsSteel(chip);
}

bool CanDriveOnceWorn(TWorld& world, const TTankSprite& tank, TPoint cell) {
  if (tank.CanPass(cell)) return true;
  return IsShotThrough(world.WallMap.GetChip(cell.X, cell.Y)) &&
         world.GroundMap.GetChip(cell.X, cell.Y) < ChipWater;
}

std::vector<TPoint> ThrowingMines(TWorld& world) {
  std::vector<TPoint> spots;
  for (int i = 0; i < world.Engine.Count(); ++i) {
    const auto* mine = dynamic_cast<const TMineSprite*>(&world.Engine.Items(i));
    if (mine && !mine->IsDead() && mine->Side == ComputerSide && mine->Level >= ThrowingMineLevel)
      spots.push_back({Trunc(mine->X / CellSize), Trunc(mine->Y / CellSize)});
  }
  return spots;
}

int GunStray(const TTankSprite& tank) {
  if (tank.Weapon == TWeapon::Rapid && tank.Ammo > 0 && tank.PowerLevel == 1) return ShotStray;
  if (tank.PowerLevel >= 3) return 2 * ShotStray;
  return tank.PowerLevel == 2 ? ShotStray : 0;
}

bool BeatsShields(const TTankSprite& tank) {
  return tank.Ammo > 0 && (tank.Weapon == TWeapon::Fire || tank.Weapon == TWeapon::Explosion ||
                           tank.Weapon == TWeapon::ArmourPiercing);
}

// The shot's box here is a pixel wider on each side than the game's.
constexpr int ProofMargin = 2;

TShotTarget ShotTarget(const TTankSprite& tank, TPoint shift, TShotModel model) {
  const int margin = model == TShotModel::Proof ? ProofMargin : (tank.Invincible ? 6 : -3) - ShotStray;
  const TPoint at{Trunc(tank.X) + shift.X * CellSize, Trunc(tank.Y) + shift.Y * CellSize};
  std::optional<TRect> shield;
  if (tank.Armour == TArmour::Shield && !tank.Invincible)
    shield = tank.GetShieldRect().Moved(at.X - Trunc(tank.X), at.Y - Trunc(tank.Y));
  const TPoint cell = tank.Cell();
  return {&tank,
          {cell.X + shift.X, cell.Y + shift.Y},
          {at.X - margin, at.Y - margin, at.X + TankSize + margin, at.Y + TankSize + margin},
          shield};
}

TShotTarget ShotTarget(const TFlagSprite& flag) {
  const int margin = (flag.Invincible ? 6 : -3) - ShotStray;
  const TPoint at{Trunc(flag.X), Trunc(flag.Y)};
  return {&flag,
          {Round(flag.X / CellSize), Round(flag.Y / CellSize)},
          {at.X - margin, at.Y - margin, at.X + flag.Width + margin, at.Y + flag.Height + margin},
          std::nullopt};
}

std::vector<TShotTarget> ShotTargets(const std::vector<const TTankSprite*>& tanks) {
  std::vector<TShotTarget> targets;
  for (const TTankSprite* tank : tanks) targets.push_back(ShotTarget(*tank));
  return targets;
}

TShotFlight FollowShot(TWorld& world, double x, double y, TDirection way,
                       const std::vector<TShotTarget>& targets, TWallsInWay walls, TShotStart start,
                       TShotModel model, int aside) {
  const TPoint step = DirectionStep(way);
  if (start == TShotStart::InLane) {
    if (step.X == 0) x = CellSize * Round(x / CellSize);
    if (step.Y == 0) y = CellSize * Round(y / CellSize);
  }
  x += step.Y * aside;
  y += step.X * aside;
  const TWeaponInfo& gun = WeaponInfo(TWeapon::Normal);
  double shotX = x + (step.X + 1) * (TankSize - ShotSize) / 2.0;
  double shotY = y + (step.Y + 1) * (TankSize - ShotSize) / 2.0;
  // Only what lies across the shot's lane can meet it.
  std::vector<const TShotTarget*> inLane;
  const int across = Trunc(step.X == 0 ? shotX : shotY);
  for (const TShotTarget& target : targets) {
    const int low = step.X == 0 ? target.Box.Left : target.Box.Top;
    const int high = step.X == 0 ? target.Box.Right : target.Box.Bottom;
    if (low < across + ShotSize && high > across) inLane.push_back(&target);
  }
  int speed = gun.StartSpeed;
  // The shot dies at the first move after its range has run out. Across the whole field a shot of any speed
  // takes fewer moves than this.
  const int range = model == TShotModel::Proof ? 1000 * StepTime : gun.Range;
  for (int left = range; left > -StepTime; left -= StepTime) {
    const double distance = speed / ShotSpeedUnit * StepTime;
    shotX += distance * step.X;
    shotY += distance * step.Y;
    const TRect box = Bounds(Trunc(shotX), Trunc(shotY), ShotSize, ShotSize);
    // What it touches counts before the walls under it, as in the game.
    for (const TShotTarget* target : inLane) {
      if (RectOverlaps(box, target->Box))
        return {target->Sprite, target->Shield && RectOverlaps(box, *target->Shield)};
    }
    if (WallStopsShot(world, shotX, shotY, step, walls)) return {};
    speed = std::min(speed + gun.Accel * StepTime / 1000, gun.TopSpeed);
  }
  return {};
}

}  // namespace tarnvik
