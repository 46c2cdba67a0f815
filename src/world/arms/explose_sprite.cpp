#include "world/arms/explose_sprite.h"

#include <algorithm>
#include <cmath>

#include "base/rounding.h"
#include "stage/chips.h"
#include "world/arms/mine_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int Cells = TExploseSprite::Cells;
constexpr int Halves = TExploseSprite::Halves;
constexpr double Middle = (Halves - 1) / 2.0;

constexpr int BlastZ = 10;
constexpr int HalfTime = 150;
constexpr int WallBreakingStrength = 25000;
constexpr int TimeBetweenHits = 250;
constexpr int PiecesPerFrame = 9;

// Positions travel in steps of four pixels, biased so that a block may begin outside the field.
constexpr int CodeStep = 4;
constexpr int CodeBias = 32;

// The four half cells of a cell, as a bit set.
constexpr int TopLeft = 1;
constexpr int TopRight = 2;
constexpr int BottomLeft = 4;
constexpr int BottomRight = 8;

constexpr int QuarterBit(int halfColumn, int halfRow) {
  return 1 << (halfColumn % 2 + halfRow % 2 * 2);
}

// The piece of the picture by the half cells that are reached.
constexpr std::array<int, 16> BlastFrameGroups{-1, 8, 6, 7, 2, 5, 4, 4, 0, 4, 3, 4, 1, 4, 4, 4};

int BlockingQuarters(int chip) {
  constexpr std::array halves{TopLeft | TopRight, TopRight | BottomRight, BottomLeft | BottomRight,
                              TopLeft | BottomLeft};
  constexpr std::array quarters{TopLeft, TopRight, BottomRight, BottomLeft};
  if (IsFullWall(chip)) return TopLeft | TopRight | BottomLeft | BottomRight;
  if (IsHalfBrick(chip)) return halves[(chip - ChipHalfBrick) / 2];
  if (IsQuarterBrick(chip)) return quarters[chip - ChipQuarterBrick];
  return 0;
}

// Which half cells of a blast's block can be seen from its centre.
class TSight {
 public:
  TSight(const TChipsSprite& walls, TPoint corner) {
    for (int column = 0; column < Cells; ++column) {
      for (int row = 0; row < Cells; ++row) {
        FQuarters[column][row] = BlockingQuarters(walls.GetChip(corner.X + column, corner.Y + row));
      }
    }
  }

  // The half cell itself is not tested: a wall is reached, what lies behind it is not.
  bool Reaches(int column, int row) const {
    const double slope = (row - Middle) / (column - Middle);
    for (int n = 1; n <= Between(column); ++n) {
      if (Blocks(Nth(n, column), Crossing(Outward(column) * n * slope, row))) return false;
    }
    for (int n = 1; n <= Between(row); ++n) {
      if (Blocks(Crossing(Outward(row) * n / slope, column), Nth(n, row))) return false;
    }
    return true;
  }

 private:
  static int Outward(int target) { return target > Middle ? 1 : -1; }
  // The lines of half cells strictly between the centre and the target, and the nth of them.
  static int Between(int target) { return Trunc(std::abs(target - Middle)); }
  static int Nth(int n, int target) { return Trunc(Middle + Outward(target) * (n - 0.5)); }
  // Where the line of sight crosses such a line, rounded away from the centre.
  static int Crossing(double offset, int target) {
    return Trunc(Middle + offset) + (target > Middle ? 1 : 0);
  }

  bool Blocks(int column, int row) const {
    return (FQuarters[column / 2][row / 2] & QuarterBit(column, row)) != 0;
  }

  TExploseSprite::TSquare<Cells> FQuarters{};
};

// The half of a brick that faces away from the centre of the block.
int SurvivingHalf(int column, int row) {
  const int antiDiagonal = Cells - 1 - row;
  if (row < column) return column < antiDiagonal ? ChipHalfBrickTop : ChipHalfBrickRight;
  return column > antiDiagonal ? ChipHalfBrickBottom : ChipHalfBrickLeft;
}

int BlastedWall(int chip, int column, int row, TRandom& random) {
  if (IsWholeBrick(chip)) return SurvivingHalf(column, row) + random(2);
  if (IsBrick(chip) || IsBurntTrees(chip)) return ChipNone;
  if (IsSteel(chip)) return IsSteel(chip + ChipGroupSize) ? chip + ChipGroupSize : ChipNone;
  return chip;
}

// A shield that faces the centre covers the half of the block in which its tank stands.
bool ShieldCovers(TDirection facing, int column, int row) {
  const TPoint step = DirectionStep(facing);
  return step.X * (column < Cells / 2 ? 1 : -1) + step.Y * (row < Cells / 2 ? 1 : -1) > 0;
}

}  // namespace

TExploseSprite::TExploseSprite(TSprite* parent, TWorld& world, TPoint corner, int level)
    : TImageSprite(parent), Power(BasePower + PowerPerLevel * level), Falloff(60 - 5 * level), FWorld(world) {
  SetImage(world.Image(TImage::Blast));
  AnimCount /= PiecesPerFrame;
  AnimSpeed = 0.02;
  SetZ(BlastZ);
  X = corner.X;
  Y = corner.Y;
  BuildMask();
}

TExploseSprite::TExploseSprite(TSprite* parent, TWorld& world, int x, int y, int level, int side)
    : TExploseSprite(parent, world, TPoint{x, y}, level) {
  Side = side;
  world.GameState.AddBlast(*this);
}

// The level comes from the network, and a wild one would leave no Power to divide by.
TExploseSprite::TExploseSprite(TSprite* parent, TWorld& world, const TBlastCode& code)
    : TExploseSprite(parent, world, TPoint{(code[0] - CodeBias) * CodeStep, (code[1] - CodeBias) * CodeStep},
                     std::clamp<int>(static_cast<std::int8_t>(code[2]), 0, MaxPowerLevel)) {
  WallsDone = true;
}

TExploseSprite::~TExploseSprite() {
  FWorld.GameState.RemoveBlast(*this);
}

TExploseSprite& TExploseSprite::CreateAt(const TSprite& source, TWorld& world, int level, int side) {
  const auto corner = [](double position) { return Trunc(position / CellSize - 3) * CellSize; };
  return source.Engine()->Add<TExploseSprite>(world, corner(source.X), corner(source.Y), level, side);
}

TBlastCode TExploseSprite::Code() const {
  const auto pack = [](double position) {
    return static_cast<std::uint8_t>(Round(position / CodeStep) + CodeBias);
  };
  return {pack(X), pack(Y), static_cast<std::uint8_t>(Level())};
}

int TExploseSprite::Level() const {
  return (Power - BasePower) / PowerPerLevel;
}

void TExploseSprite::BuildMask() {
  const TSight sight(FWorld.WallMap, {Round(X / CellSize), Round(Y / CellSize)});
  TSquare<Cells> reached{};
  for (int column = 0; column < Halves; ++column) {
    for (int row = 0; row < Halves; ++row) {
      const double dx = column - Middle;
      const double dy = row - Middle;
      const int strength = Round(Power - Falloff * std::sqrt(dx * dx + dy * dy));
      if (strength <= 0 || !sight.Reaches(column, row)) continue;
      HalfCells[column][row] = strength;
      int& level = CellLevel[column / 2][row / 2];
      level = std::max(level, strength * 1000 / Power);
      reached[column / 2][row / 2] |= QuarterBit(column, row);
    }
  }
  for (int column = 0; column < Cells; ++column) {
    for (int row = 0; row < Cells; ++row) CellGroup[column][row] = BlastFrameGroups[reached[column][row]];
  }
}

void TExploseSprite::DoMove(int moveCount) {
  if (TimeLeft > 0) {
    TimeLeft -= moveCount;
    if (!WallsDone && TimeLeft < HalfTime) BreakWalls();
  } else {
    Dead();
  }
  TImageSprite::DoMove(moveCount);
}

void TExploseSprite::BreakWalls() {
  TChipsSprite& walls = FWorld.WallMap;
  for (int row = 0; row < Cells; ++row) {
    for (int column = 0; column < Cells; ++column) {
      if (CellLevel[column][row] * Power < WallBreakingStrength) continue;
      const int x = Trunc(X / CellSize) + column;
      const int y = Trunc(Y / CellSize) + row;
      walls.SetChip(x, y, BlastedWall(walls.GetChip(x, y), column, row, FWorld.Random));
    }
  }
  WallsDone = true;
}

int TExploseSprite::CellFrame(int column, int row) const {
  return Trunc(CellLevel[column][row] / 250.0 + (HalfTime - TimeLeft) / 20.0);
}

TRect TExploseSprite::CellRect(int column, int row) const {
  return Bounds(Trunc(WorldX()) + column * Width, Trunc(WorldY()) + row * Height, Width, Height);
}

TRect TExploseSprite::GetBoundsRect() const {
  return Bounds(Trunc(WorldX()), Trunc(WorldY()), Cells * Width, Cells * Height);
}

// The cells change their frames more often than the sprite's own animation does.
std::size_t TExploseSprite::GetDrawLook() const {
  return static_cast<std::size_t>(TimeLeft);
}

void TExploseSprite::DoDraw() {
  if (!NeedRedraw) return;
  for (int row = 0; row < Cells; ++row) {
    for (int column = 0; column < Cells; ++column) {
      const int piece = CellGroup[column][row];
      const int frame = CellFrame(column, row);
      if (piece < 0 || frame < 0 || frame >= AnimCount) continue;
      DrawPlain(CellRect(column, row), piece + PiecesPerFrame * frame);
    }
  }
}

bool TExploseSprite::TestCollision(TSprite& sprite) {
  if (SameSide(*this, sprite)) return false;
  if (auto* target = dynamic_cast<TLifeSprite*>(&sprite)) {
    if (target->BlastDelay <= 0) Hurt(*target);
  } else if (auto* mine = dynamic_cast<TMineSprite*>(&sprite)) {
    SetOff(*mine);
  }
  return false;
}

void TExploseSprite::Hurt(TLifeSprite& target) {
  const auto* tank = dynamic_cast<TTankSprite*>(&target);
  const TDamage damage = tank && tank->Armour == TArmour::Shield
                             ? BlastDamage(target.GetBoundsRect(), tank->Direction)
                             : BlastDamage(target.GetBoundsRect());
  if (damage.Points > 0) {
    target.Hit(damage.Points, Side);
    target.BlastDelay = TimeBetweenHits;
  } else if (damage.Absorbed) {
    FWorld.PlaySound(TSound::HitTank2);
  }
}

void TExploseSprite::SetOff(TMineSprite& mine) const {
  const int level = Level();
  if (level < mine.Level) return;
  const int points = BlastDamage(mine.GetBoundsRect()).Points;
  if (points > 0 && level + points - (level > 0 ? 3 : 2) >= mine.Level) mine.Explode();
}

TExploseSprite::TDamage TExploseSprite::BlastDamage(const TRect& target,
                                                    std::optional<TDirection> shield) const {
  int best = 0;
  bool absorbed = false;
  for (int row = 0; row < Cells; ++row) {
    for (int column = 0; column < Cells; ++column) {
      const int level = CellLevel[column][row];
      if (level <= best) continue;
      // A cell is harmless in its first frame and in its last.
      const int frame = CellFrame(column, row);
      if (frame <= 0 || frame >= AnimCount - 1 || !RectOverlaps(CellRect(column, row), target)) continue;
      if (shield && ShieldCovers(*shield, column, row)) {
        absorbed = DamageOf(level) > 0;
      } else {
        best = level;
      }
    }
  }
  return {DamageOf(best), absorbed};
}

int TExploseSprite::Damage(int power, int cellLevel) {
  return Round(power * cellLevel / 100000.0 + 0.25);
}

}  // namespace tarnvik
