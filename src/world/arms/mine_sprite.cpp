#include "world/arms/mine_sprite.h"

#include <algorithm>

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/arms/explose_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

// One row for each level, then the blinking of the strongest mine.
constexpr int PictureRows = 5;
constexpr int BlinkRow = 4;
constexpr int ArmedFrame = 3;
constexpr int LoudLevel = 2;

// The fade measures distances in half cells.
constexpr int FadeRange = 16;
constexpr int FlagReach = 6;
constexpr int AlphaPerHalfCell = 16;
constexpr int FaintestAlpha = 64;
constexpr int FullestAlpha = 192;

// How much earlier than others this tank notices a mine.
int ExtraReach(const TTankSprite& tank) {
  if (!tank.Active) return 8;
  return tank.Armour == TArmour::AntiSkid ? 4 : 0;
}

}  // namespace

TMineSprite::TMineSprite(TSprite* parent, TWorld& world) : TImageSprite(parent), FWorld(world) {
  SetImage(world.Image(TImage::Mine));
  AnimCount /= PictureRows;
  AnimSpeed = 0.01;
  Visible = false;
  Collidable = false;
}

TMineSprite::~TMineSprite() {
  const int x = Trunc(X / CellSize);
  const int y = Trunc(Y / CellSize);
  if (FWorld.MineGrid.Get(x, y) == this) FWorld.MineGrid.Set(x, y, nullptr);
}

void TMineSprite::SetLevel(int value) {
  Level = value;
  AnimStart = AnimCount * value;
}

void TMineSprite::Explode() {
  if (Exploded) return;
  if (Level >= LoudLevel) {
    FWorld.PlaySound(SoundAfter(TSound::ExploseMine1, FWorld.Random(2)));
  }
  Exploded = true;
  TExploseSprite::CreateAt(*this, FWorld, Level, Side);
}

void TMineSprite::DoMove(int moveCount) {
  TImageSprite::DoMove(moveCount);
  if (Round(AnimPos) == ArmedFrame) {
    Visible = true;
    Collidable = true;
    // Blasts reach only the sprites that look for collisions themselves.
    Collision();
    if (Side <= ComputerSide) FadeByDistance();
    if (Level == MaxPowerLevel) {
      AnimStart = BlinkRow * AnimCount;
      AnimLooped = true;
      AnimSpeed = 0.002;
    }
  }
  if (Exploded) Dead();
}

void TMineSprite::FadeByDistance() {
  constexpr int halfCell = CellSize / 2;
  const TPoint spot{Trunc(X) - halfCell, Trunc(Y) - halfCell};
  const auto distanceTo = [spot](const TSprite& sprite) {
    return Round(PointDistance(spot, {Trunc(sprite.X), Trunc(sprite.Y)}) / halfCell);
  };

  const TGeneral& game = FWorld.GameState;
  int nearest = game.Flag ? distanceTo(*game.Flag) - FlagReach : FadeRange;
  for (int player = 1; player <= game.PlayerCount(); ++player) {
    if (const TTankSprite* tank = game.GetTank(player)) {
      nearest = std::min(nearest, distanceTo(*tank) - ExtraReach(*tank));
    }
  }
  Effects = true;
  Alpha = std::min(FullestAlpha, (FadeRange - nearest) * AlphaPerHalfCell);
  Visible = Alpha >= FaintestAlpha;
}

}  // namespace tarnvik
