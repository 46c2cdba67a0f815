#include "world/arms/flag_sprite.h"

#include <algorithm>
#include <array>

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int FlagZ = 6;

constexpr int WavingRow = 0;
constexpr int FallingRow = 1;
constexpr int GuardedRow = 2;
constexpr int PictureRows = 3;

constexpr int GuardPerFortify = 10000;
constexpr int RaisedTime = 30000;
constexpr int RaisedExtension = 15000;

constexpr bool UnderFlag(int column, int row) {
  return column >= 1 && column <= 2 && row >= 1 && row <= 2;
}

// Row by row, since the order decides which cell gets which random variant.
template <class TVisit>
void ForEachBlockCell(TVisit visit) {
  for (int row = 0; row < TFlagSprite::BlockSize; ++row) {
    for (int column = 0; column < TFlagSprite::BlockSize; ++column) visit(column, row);
  }
}

// How strong a wall of the ring is: 0 for no wall or a brick, and for codes that are no wall at all.
constexpr int Grade(int chip) {
  if (IsSteel(chip)) return 1;
  if (IsHardWall(chip)) return 2;
  return chip >= ChipIndestructible && chip <= ChipBorder ? 3 : 0;
}

constexpr std::array<int, 4> NextGrade{ChipSteel, ChipHardWall, ChipIndestructible, ChipIndestructible};

}  // namespace

TFlagSprite::TFlagSprite(TSprite* parent, TWorld& world) : TLifeSprite(parent, world) {
  SetImage(world.Image(TImage::Flag));
  AnimCount /= PictureRows;
  AnimLooped = true;
  AnimSpeed = 0.0015;
  SetZ(FlagZ);
}

TFlagSprite::~TFlagSprite() {
  LeaveGame();
}

void TFlagSprite::LeaveGame() {
  if (World().GameState.Flag == this) World().GameState.Flag = nullptr;
}

void TFlagSprite::SetGuard(int time) {
  GuardTime = time;
  Invincible = time > 0;
  if (Invincible) AnimStart = GuardedRow * AnimCount;
}

TPoint TFlagSprite::BlockCell(int column, int row) const {
  return {Trunc(X / CellSize) - 1 + column, Trunc(Y / CellSize) - 1 + row};
}

// Anything weaker than steel comes back as a whole brick.
void TFlagSprite::SaveWalls() {
  ForEachBlockCell([this](int column, int row) {
    if (RestoreTimers[column][row] > 0) return;
    const TPoint cell = BlockCell(column, row);
    const int chip = World().WallMap.GetChip(cell.X, cell.Y);
    if (UnderFlag(column, row)) {
      SavedWalls[column][row] = ChipNone;
    } else {
      SavedWalls[column][row] = chip >= ChipSteel ? chip : ChipBrick + World().Random(ChipGroupSize);
    }
  });
}

void TFlagSprite::Fortify(bool newFlag) {
  SaveWalls();
  SetGuard(std::max(GuardTime, 0) + GuardPerFortify);
  ForEachBlockCell([this, newFlag](int column, int row) {
    if (!UnderFlag(column, row)) RaiseWall(column, row, newFlag);
  });
  ForEachBlockCell([this](int column, int row) {
    const TPoint cell = BlockCell(column, row);
    if (UnderFlag(column, row)) World().WallMap.SetChip(cell.X, cell.Y, ChipNone);
  });
}

void TFlagSprite::RaiseWall(int column, int row, bool newFlag) {
  const auto [x, y] = BlockCell(column, row);
  if (!IsFieldCell(x, y)) return;
  TChipsSprite& walls = World().WallMap;
  const auto anyVariant = [this](int group) { return group + World().Random(ChipGroupSize); };

  int grade = Grade(walls.GetChip(x, y));
  if (newFlag && grade <= 1) {
    walls.SetChip(x, y, anyVariant(ChipSteel));
    SavedWalls[column][row] = anyVariant(ChipSteel);
    grade = 1;
  }
  int& timer = RestoreTimers[column][row];
  timer = grade == 3 && timer > RaisedExtension ? timer + RaisedExtension : RaisedTime;
  walls.SetChip(x, y, anyVariant(NextGrade.at(grade)));
}

void TFlagSprite::ExpireTimers() {
  Move(RaisedTime);
}

TRect TFlagSprite::GetBoundsRect() const {
  const int margin = Invincible ? 6 : -3;
  return Bounds(Trunc(WorldX()) - margin, Trunc(WorldY()) - margin, Width + 2 * margin, Height + 2 * margin);
}

TRect TFlagSprite::GetDrawRect() const {
  return Bounds(Trunc(WorldX()), Trunc(WorldY()), Width, Height);
}

void TFlagSprite::DoMove(int moveCount) {
  if (GuardTime > 0) {
    GuardTime -= moveCount;
    if (GuardTime <= 0) {
      Invincible = false;
      AnimStart = WavingRow * AnimCount;
    }
  }
  ForEachBlockCell([this, moveCount](int column, int row) {
    int& timer = RestoreTimers[column][row];
    if (timer <= 0) return;
    timer -= moveCount;
    const TPoint cell = BlockCell(column, row);
    if (timer <= 0) World().WallMap.SetChip(cell.X, cell.Y, SavedWalls[column][row]);
  });
  TLifeSprite::DoMove(moveCount);
}

void TFlagSprite::Die() {
  if (Dying) return;
  AnimStart = FallingRow * AnimCount;
  AnimPos = 0;
  AnimSpeed = 0.008;

  TGeneral& game = World().GameState;
  for (int player = 1; player <= game.PlayerCount(); ++player) {
    // Before the tank's death, so that no new tank comes; after it, because the death spends a life.
    game.SetLives(player, 0);
    if (TTankSprite* tank = game.GetTank(player)) tank->SetLife(0);
    game.SetLives(player, 0);
  }
  LeaveGame();

  World().PlaySound(SoundAfter(TSound::ExploseShort1, World().Random(2)));
  TLifeSprite::Die();
}

}  // namespace tarnvik
