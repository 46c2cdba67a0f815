// A blast over a block of 8 x 8 cells. It weakens with distance and walls shadow it; it hurts what runs into
// it, sets off mines, and halfway through its life breaks walls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/image_sprite.h"
#include "world/directions.h"

namespace tarnvik {

class TLifeSprite;
class TMineSprite;
class TWorld;

// A new blast as the host sends it: X, Y and level.
using TBlastCode = std::array<std::uint8_t, 3>;

class TExploseSprite : public TImageSprite {
 public:
  static constexpr int Cells = 8;
  static constexpr int Halves = 2 * Cells;
  static constexpr int BasePower = 250;
  static constexpr int PowerPerLevel = 25;
  static constexpr int PowerOfLevel(int level) { return BasePower + PowerPerLevel * level; }
  // What a blast of this power does to a tank in a cell of this level, in thousandths of the power.
  static int Damage(int power, int cellLevel);
  static constexpr int FullCellLevel = 1000;
  // Indexed [column][row].
  template <int Size>
  using TSquare = std::array<std::array<int, Size>, Size>;

  // (x, y) is the top-left corner of the block.
  TExploseSprite(TSprite* parent, TWorld& world, int x, int y, int level, int side);
  // A network client's copy, which only shows.
  TExploseSprite(TSprite* parent, TWorld& world, const TBlastCode& code);
  ~TExploseSprite() override;

  // A blast with the position of `source` near its middle.
  static TExploseSprite& CreateAt(const TSprite& source, TWorld& world, int level, int side);

  TBlastCode Code() const;
  int Level() const;
  // The animation frame of one cell; outside 0..AnimCount - 1 the cell shows nothing.
  int CellFrame(int column, int row) const;

  struct TDamage {
    int Points = 0;
    bool Absorbed = false;  // the shield kept off something that would have hurt
  };
  // `shield` is the direction in which the target's front shield faces, if it has one.
  TDamage BlastDamage(const TRect& target, std::optional<TDirection> shield = std::nullopt) const;

  TRect GetBoundsRect() const override;
  std::size_t GetDrawLook() const override;
  void DoDraw() override;
  void DoMove(int moveCount) override;
  // Does the damage and always answers false: a blast is no obstacle.
  bool TestCollision(TSprite& sprite) override;

  int Power;    // strength at the centre
  int Falloff;  // strength lost per half cell
  int TimeLeft = 300;
  bool WallsDone = false;
  TSquare<Halves> HalfCells{};  // the strength that arrives
  TSquare<Cells> CellLevel{};   // in thousandths of Power
  TSquare<Cells> CellGroup{};   // the piece of the picture, -1 for none

 private:
  TExploseSprite(TSprite* parent, TWorld& world, TPoint corner, int level);

  void BuildMask();
  void BreakWalls();
  void Hurt(TLifeSprite& target);
  void SetOff(TMineSprite& mine) const;
  int DamageOf(int cellLevel) const { return Damage(Power, cellLevel); }
  TRect CellRect(int column, int row) const;

  TWorld& FWorld;
};

}  // namespace tarnvik
