#include "world/arms/flying_tank.h"

#include <algorithm>

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/arms/explose_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int FlyingZ = 50;
constexpr int QuarterTurn = 64;

// Where the centre of a tank that is wholly on the field can be.
constexpr double MinCentre = 2 * CellSize;
constexpr double MaxCentreX = FieldWidth * CellSize;
constexpr double MaxCentreY = FieldHeight * CellSize;

void SetInPlay(TTankSprite& tank, bool inPlay) {
  tank.Visible = inPlay;
  tank.Collidable = inPlay;
  tank.Movable = inPlay;
  tank.Active = inPlay;
}

}  // namespace

TFlyingTank::TFlyingTank(TSprite* parent, TWorld& world, TTankSprite& tank)
    : TImageSprite(parent), Tank(&tank), FWorld(world) {
  Effects = true;
  Collidable = false;
  SetZ(FlyingZ);
  X = tank.X;
  Y = tank.Y;
  if (tank.Life > 0) {
    SetImage(*tank.Image);
    AnimPos = tank.AnimStart;
  } else {
    SetImage(world.Image(TImage::Burst48));
    AnimPos = 1;
    AnimCount = 5;
    AnimSpeed = 0.015;
    AnimLooped = true;
  }
  tank.Speed = 0;
  SetInPlay(tank, false);
}

TFlyingTank::~TFlyingTank() {
  Level = 0;
  Land();
}

// The end of a stage and the clearing of the world take tanks away in mid-air.
bool TFlyingTank::CarriesTank() const {
  return Tank && !Tank->IsDead();
}

void TFlyingTank::Land() {
  if (!CarriesTank()) return;
  const int quarterTurns = static_cast<int>(Tank->Direction) + (Angle & 255) / QuarterTurn;
  // A wreck shows its explosion, which has no rows to turn to.
  if (!Tank->Dying) Tank->SetDirection(ToDirection(quarterTurns));
  SetInPlay(*Tank, true);
  // Beyond the border no shot reaches a tank, so it must not sit out its landing blast there: the stage
  // could never be won. The delay is left over from before the throw.
  const TPoint cell = Tank->Cell();
  if (!IsFieldCell(cell.X, cell.Y) || !IsFieldCell(cell.X + 1, cell.Y + 1)) Tank->BlastDelay = 0;
  if (Level > 0) TExploseSprite::CreateAt(*this, FWorld, Tank->PowerLevel, NeutralSide);
  Tank = nullptr;
}

void TFlyingTank::DoMove(int moveCount) {
  if (!CarriesTank()) {
    Dead();
    return;
  }
  TImageSprite::DoMove(moveCount);

  const double seconds = moveCount / 1000.0;
  Altitude += seconds * RiseSpeed;
  RiseSpeed += seconds * Gravity;
  Angle += Round(seconds * Spin);
  Spin += seconds * SpinChange;

  // X and Y hold the centre until the picture has its new size.
  X = X + Width / 2.0 + seconds * VelocityX;
  Y = Y + Height / 2.0 + seconds * (VelocityY - Altitude);
  if (Tank->SurvivesBlast(Level - 1)) {
    X = std::clamp(X, MinCentre, MaxCentreX);
    Y = std::clamp(Y, MinCentre, MaxCentreY);
  }
  Tank->X = X - CellSize;
  Tank->Y = Y - CellSize;

  if (Altitude > -1) {
    Width = Round(Image->Width() * (Altitude + 1));
    Height = Round(Image->Height() * (Altitude + 1));
    X -= Width / 2.0;
    Y -= Height / 2.0;
  }
  if (Altitude <= 0) {
    Land();
    Dead();
  }
}

}  // namespace tarnvik
