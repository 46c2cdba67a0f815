#include "world/arms/arms_sprite.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/tanks/enemy_tank.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int ShotZ = 7;
constexpr double SpeedUnit = 30000;
constexpr double DriftUnit = 35;
// From this life on a shot breaks hard walls and, if it is armour-piercing, front shields.
constexpr int HeavyShotLife = 6;
constexpr int HardWallResistance = 8;
constexpr int Impenetrable = 100;
constexpr int ReturnFireCounter = 6;

// By direction of flight and half (top, right, bottom, left): a half brick hit across its axis keeps the
// far quarter.
constexpr std::array<std::array<int, 4>, 4> HalfBrickNext{{
    {ChipNone, ChipQuarterBrickTopRight, ChipNone, ChipQuarterBrickTopLeft},
    {ChipQuarterBrickTopRight, ChipNone, ChipQuarterBrickBottomRight, ChipNone},
    {ChipNone, ChipQuarterBrickBottomRight, ChipNone, ChipQuarterBrickBottomLeft},
    {ChipQuarterBrickTopLeft, ChipNone, ChipQuarterBrickBottomLeft, ChipNone},
}};

struct TWallDamage {
  int Chip;  // what is left of the wall
  int Resistance;
};

TWallDamage DamageWall(int chip, int life, TDirection direction, TRandom& random) {
  const int heading = static_cast<int>(direction);
  if (IsWholeBrick(chip)) {
    if (life > 1) return {ChipNone, 2};
    return {ChipHalfBrick + 2 * heading + random(2), 1};
  }
  if (IsHalfBrick(chip)) return {HalfBrickNext[heading][(chip - ChipHalfBrick) / 2], 1};
  if (IsQuarterBrick(chip)) return {ChipNone, 1};
  if (IsSteel(chip)) {
    const int stagesLeft = (ChipHardWall - ChipGroup(chip)) / ChipGroupSize;
    if (stagesLeft <= life) return {ChipNone, stagesLeft};
    return {chip + ChipGroupSize * life, life};
  }
  if (IsHardWall(chip) && life >= HeavyShotLife) return {ChipNone, HardWallResistance};
  const bool solid = chip >= ChipHardWall && ChipGroup(chip) <= ChipBorder;
  return {chip, solid ? Impenetrable : 0};
}

}  // namespace

TArmsSprite::TArmsSprite(TSprite* parent, TWorld& world, TWeapon weapon)
    : TLifeSprite(parent, world),
      RangeTime(WeaponInfo(weapon).Range),
      Weapon(weapon),
      Speed(WeaponInfo(weapon).StartSpeed) {
  Life = WeaponInfo(weapon).BulletLife;
  SetImage(world.Image(static_cast<TImage>(weapon)));
  AnimCount /= DirectionCount;
  AnimSpeed = 0.03;
  AnimLooped = true;
  SetZ(ShotZ);
}

void TArmsSprite::SetDirection(TDirection value) {
  Direction = value;
  AnimStart = static_cast<int>(value) * AnimCount;
}

void TArmsSprite::SetLevel(int value) {
  if (value < 0 || value > MaxPowerLevel || value == Level) return;
  Level = value;
  const int plainLife = WeaponInfo(Weapon).BulletLife;
  if (Weapon == TWeapon::ArmourPiercing) Life = plainLife + 2 * value;
  if (Weapon == TWeapon::Explosion && value >= 2) Life = plainLife + 1;
}

TRect TArmsSprite::GetBoundsRect() const {
  return Bounds(Trunc(WorldX()) + 1, Trunc(WorldY()) + 1, Width - 2, Height - 2);
}

TRect TArmsSprite::GetDrawRect() const {
  return Bounds(Trunc(WorldX()), Trunc(WorldY()), Width, Height);
}

void TArmsSprite::DoMove(int moveCount) {
  Visible = true;
  if (Speed != 0 && !Dying) Fly(moveCount);
  TLifeSprite::DoMove(moveCount);
}

void TArmsSprite::Fly(int moveCount) {
  const TPoint step = DirectionStep(Direction);
  const double distance = Speed / SpeedUnit * moveCount;
  X += distance * (step.X + step.Y * Drift / DriftUnit);
  Y += distance * (step.Y + step.X * Drift / DriftUnit);

  const double flownX = X;
  const double flownY = Y;
  Collision();
  // A shot spent on what it touched still wears the walls of its own lanes, with the life it has left. Its
  // burst may be larger and centred elsewhere, so the lanes come from where the shot flew to.
  Hit(HitWalls(flownX, flownY), ComputerSide);

  const TWeaponInfo& info = WeaponInfo(Weapon);
  Speed = std::min(Speed + info.Accel * moveCount / 1000, info.TopSpeed);
  if (RangeTime > 0) {
    RangeTime -= moveCount;
  } else {
    SetLife(0);
  }
}

// A shot near the centre line of a lane of cells damages that lane, any other both lanes that it straddles.
int TArmsSprite::HitWalls(double x, double y) {
  const bool vertical = DirectionStep(Direction).X == 0;
  const int halfLane = Round((vertical ? x : y) / (CellSize / 2.0)) + 1;
  const int first = Trunc((vertical ? y : x) / CellSize);
  const int laneCount = halfLane % 2 == 0 ? 2 : 1;

  int resistance = 0;
  for (int i = 0; i < laneCount; ++i) {
    const int lane = halfLane / 2 - i;
    for (const int along : {first, first + 1}) {
      resistance = std::max(resistance, vertical ? HitWall(lane, along) : HitWall(along, lane));
    }
  }
  return resistance;
}

int TArmsSprite::HitWall(int x, int y) {
  TChipsSprite& walls = World().WallMap;
  const TWallDamage damage = DamageWall(walls.GetChip(x, y), Life, Direction, World().Random);
  walls.SetChip(x, y, damage.Chip);
  return damage.Resistance;
}

void TArmsSprite::DoCollision(TSprite& sprite, bool& done) {
  done = true;
  if (Dying || SameSide(*this, sprite)) return;
  auto* target = dynamic_cast<TLifeSprite*>(&sprite);
  if (!target) return;

  if (auto* tank = dynamic_cast<TTankSprite*>(target)) MeetShield(*tank);
  Crash(*target);
  if (target->Life > 0) Provoke(*target);
}

void TArmsSprite::MeetShield(TTankSprite& tank) {
  if (tank.Armour != TArmour::Shield || tank.Invincible) return;
  if (!RectOverlaps(Bounds(Trunc(X), Trunc(Y), CellSize, CellSize), tank.GetShieldRect())) return;

  if (Weapon == TWeapon::ArmourPiercing && Life >= HeavyShotLife) {
    tank.SetArmour(TArmour::None);
    tank.SetInvincible(1500);
  }
  Hit(Life, tank.Side);
  World().PlaySound(TSound::HitTank2);
}

// A computer tank that outlives a hit may turn on the shooter.
void TArmsSprite::Provoke(TLifeSprite& survivor) {
  if (dynamic_cast<TArmsSprite*>(&survivor)) {
    World().PlaySound(TSound::HitWall);
  } else if (auto* enemy = dynamic_cast<TEnemyTank*>(&survivor)) {
    if (enemy->Armour != TArmour::Shield && World().Random(2) != 0) return;
    enemy->Command = DriveCommand(ToDirection(static_cast<int>(Direction) + 2));
    if (enemy->IsCarrier()) enemy->FireCounter = ReturnFireCounter;
  }
}

void TArmsSprite::Die() {
  if (Dying) return;
  Speed = 0;
  if (Weapon == TWeapon::Explosion) Blast();
  if (Weapon == TWeapon::Fire) SpreadFire();

  const TWeaponInfo& info = WeaponInfo(Weapon);
  TTankSprite* shooter = World().GameState.FindTank(ShooterId);
  if (shooter && shooter->Heat > 0) shooter->Heat -= info.Heat;

  if (Weapon != TWeapon::Mine) {
    const TPoint oldSize{Width, Height};
    SetImage(World().Image(info.HitImage));
    X += (oldSize.X - Width) / 2.0;
    Y += (oldSize.Y - Height) / 2.0;
  }
  TLifeSprite::Die();
}

void TArmsSprite::Blast() {
  TExploseSprite::CreateAt(*this, World(), Level, Side);
}

// Covers a block of 4 x 4 cells without its corners.
void TArmsSprite::SpreadFire() {
  const TPoint origin{Trunc(X / CellSize), Trunc(Y / CellSize)};
  for (int dy = -1; dy <= 2; ++dy) {
    for (int dx = -1; dx <= 2; ++dx) {
      const TPoint cell{origin.X + dx, origin.Y + dy};
      const bool corner = (dx == -1 || dx == 2) && (dy == -1 || dy == 2);
      if (corner || !IsFieldCell(cell.X, cell.Y)) continue;
      const int wall = World().WallMap.GetChip(cell.X, cell.Y);
      if (!BlocksTanks(wall) || IsHalfBrick(wall)) Ignite(cell, {dx, dy});
    }
  }
}

void TArmsSprite::Ignite(TPoint cell, TPoint offset) {
  TFireSprite* burning = World().GetCellFire(cell.X, cell.Y, Side);
  TFireSprite& fire = burning ? *burning : Engine()->Add<TFireSprite>(World());
  fire.Level = Level;
  fire.SetSide(Side);
  const int fuel = World().Random(FireFuelDraw) + FireFuel(Level);

  if (burning) {
    const int topUp = (Level + 3) * fuel / 9;
    fire.Fuel = topUp < fire.Fuel ? fire.Fuel + topUp : fuel;
    return;
  }
  const bool core = offset.X >= 0 && offset.X <= 1 && offset.Y >= 0 && offset.Y <= 1;
  if (core) fire.StartDelay = 50;
  fire.Fuel = fuel;
  fire.AnimPos = (offset.X + offset.Y + 2) % fire.AnimCount;
  fire.Place(cell);
}

}  // namespace tarnvik
