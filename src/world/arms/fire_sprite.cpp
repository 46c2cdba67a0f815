#include "world/arms/fire_sprite.h"

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/directions.h"
#include "world/world.h"

namespace tarnvik {
namespace {

struct TFireLook {
  int Row;
  int Z;
};

// Burning trees show above the walls, the sides' fires on the ground under the tanks.
constexpr TFireLook NeutralLook{0, 9};
constexpr TFireLook ComputerLook{1, -1};
constexpr TFireLook PlayerLook{2, -2};
constexpr int LookRows = 3;

bool CanSpreadTo(const TWorld& world, TPoint cell) {
  const int wall = world.WallMap.GetChip(cell.X, cell.Y);
  const bool open = !BlocksTanks(wall) || IsHalfBrick(wall) || IsQuarterBrick(wall);
  return open && !IsWater(world.GroundMap.GetChip(cell.X, cell.Y));
}

}  // namespace

TFireSprite::TFireSprite(TSprite* parent, TWorld& world)
    : TImageSprite(parent),
      Fuel(world.Random(500) + 3750),
      BurnTimer(world.Random(500) + 500),
      SpreadTimer(world.Random(500) + 250),
      FWorld(world) {
  SetImage(world.Image(TImage::Fire));
  AnimCount /= LookRows;
  AnimLooped = true;
  AnimSpeed = 0.015;
  Visible = false;
  Collidable = false;
  SetZ(NeutralLook.Z);
}

TFireSprite::~TFireSprite() {
  LeaveGrid();
}

void TFireSprite::SetSide(int value) {
  Side = value;
  const TFireLook look = value < ComputerSide    ? NeutralLook
                         : value == ComputerSide ? ComputerLook
                                                 : PlayerLook;
  SetZ(look.Z);
  AnimStart = look.Row * AnimCount;
}

void TFireSprite::Place(TPoint cell) {
  X = cell.X * CellSize;
  Y = cell.Y * CellSize;
  FWorld.SetCellFire(cell.X, cell.Y, Side, this);
}

TPoint TFireSprite::Cell() const {
  return {Round(X / CellSize), Round(Y / CellSize)};
}

void TFireSprite::LeaveGrid() {
  const auto [x, y] = Cell();
  if (FWorld.GetCellFire(x, y, Side) == this) FWorld.SetCellFire(x, y, Side, nullptr);
}

void TFireSprite::DoMove(int moveCount) {
  if (Side != NeutralSide && Level >= SpreadingLevel && Fuel >= SpreadingFuel) {
    SpreadTimer -= moveCount;
    if (SpreadTimer < 0) Spread();
  }
  if (BurnTimer > 0) {
    BurnTimer -= moveCount;
    if (BurnTimer <= 0) BurnSurroundings();
  }
  if (StartDelay > 0) {
    StartDelay -= moveCount;
  } else {
    Visible = true;
    Collidable = true;
  }
  if (Fuel > 0) {
    Fuel -= moveCount;
  } else {
    LeaveGrid();
    Dead();
  }
  TImageSprite::DoMove(moveCount);
}

// Every open neighbour gets a quarter of what it lacks to this fire's fuel, as it was before the handing out.
void TFireSprite::Spread() {
  const int fuelBefore = Fuel;
  const TPoint here = Cell();
  SpreadTimer += 600 - 100 * Level;

  for (const TPoint step : Directions) {
    const TPoint cell{here.X + step.X, here.Y + step.Y};
    if (!CanSpreadTo(FWorld, cell)) continue;

    TFireSprite* neighbour = FWorld.GetCellFire(cell.X, cell.Y, Side);
    if (!neighbour) {
      neighbour = &Engine()->Add<TFireSprite>(FWorld);
      neighbour->SetSide(Side);
      neighbour->Fuel = 0;
      neighbour->AnimPos = (cell.X + cell.Y + Trunc(AnimPos)) % AnimCount;
      neighbour->Place(cell);
    }
    if (neighbour->Fuel >= fuelBefore) continue;
    const int share = (fuelBefore - neighbour->Fuel) / 4;
    neighbour->Level = Level;
    neighbour->SetSide(Side);
    neighbour->Fuel += share;
    Fuel -= share;
  }
}

void TFireSprite::BurnSurroundings() {
  const TPoint here = Cell();
  for (const TPoint step : Directions) {
    const TPoint cell{here.X + step.X, here.Y + step.Y};
    const int wall = FWorld.WallMap.GetChip(cell.X, cell.Y);
    if (!IsTrees(wall)) continue;
    FWorld.WallMap.SetChip(cell.X, cell.Y, wall - ChipTrees + ChipBurntTrees);
    if (FWorld.GetCellFire(cell.X, cell.Y, NeutralSide)) continue;

    TFireSprite& fire = Engine()->Add<TFireSprite>(FWorld);
    fire.Visible = true;
    fire.AnimPos = (cell.X + cell.Y) % AnimCount;
    fire.Place(cell);
  }
  if (Side != NeutralSide && IsIce(FWorld.GroundMap.GetChip(here.X, here.Y))) {
    FWorld.GroundMap.SetChip(here.X, here.Y, ChipNone);
  }
}

}  // namespace tarnvik
