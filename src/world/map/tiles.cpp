#include "world/map/tiles.h"

#include <array>

#include "engine/chips_sprite.h"
#include "stage/chips.h"

namespace tarnvik {

namespace {

constexpr int FireFrames = 8;

// Advances the chosen cells within their groups of `frames` codes. No shadow depends on the frame, so the
// change event is spared.
template <class TChoose>
void AdvanceChips(TChipsSprite& map, int frames, TChoose chosen) {
  for (int y = 0; y < map.MapHeight(); ++y) {
    for (int x = 0; x < map.MapWidth(); ++x) {
      const int chip = map.GetChip(x, y);
      if (chosen(chip, x, y)) map.SetChipQuiet(x, y, chip - chip % frames + (chip + 1) % frames);
    }
  }
}

enum TQuarter : int { TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8, WholeCell = 15 };

// The quarters of a cell that its wall stands on.
int WallQuarters(int chip) {
  constexpr std::array<int, 4> halves{TopLeft | TopRight, TopRight | BottomRight, BottomRight | BottomLeft,
                                      BottomLeft | TopLeft};
  if (IsFullWall(chip)) return WholeCell;
  if (IsHalfBrick(chip)) return halves.at((chip - ChipHalfBrick) / 2);
  if (IsQuarterBrick(chip)) return TopLeft << (chip - ChipQuarterBrick);
  return 0;
}

// Each bit of a shadow code stands for one quarter of wall in the cell, or above or left of it.
struct TShadowCaster {
  int Dx;
  int Dy;
  TQuarter Quarter;
  int Bit;
};

constexpr std::array<TShadowCaster, 8> ShadowCasters{{
    {-1, -1, BottomRight, 1},
    {-1, 0, TopRight, 2},
    {0, -1, BottomLeft, 4},
    {-1, 0, BottomRight, 8},
    {0, -1, BottomRight, 16},
    {0, 0, TopLeft, 32},
    {0, 0, BottomLeft, 64},
    {0, 0, TopRight, 128},
}};

}  // namespace

void AnimateTiles(int step, TChipsSprite& groundMap, TChipsSprite& wallMap) {
  // A wave, eight diagonals wide, crosses the water once in 128 steps.
  constexpr int waveBand = 0x78;
  if ((step & 7) == 3) {
    AdvanceChips(groundMap, ChipGroupSize, [step](int chip, int x, int y) {
      return chip >= ChipWater && ((x + y) & waveBand) == (step & waveBand);
    });
  }
  // Ice glitters in four bursts of four steps out of every 256.
  if ((step & 0xAC) == 0) {
    AdvanceChips(groundMap, ChipGroupSize, [](int chip, int, int) { return IsIce(chip); });
  }
  // Steps 15 and 47 of every 128.
  if ((step & 0x5F) == 15) {
    AdvanceChips(wallMap, ChipGroupSize, [](int chip, int, int) { return IsIndestructible(chip); });
  }
}

void AnimateEffectLayer(int step, TChipsSprite& map, int layer) {
  if (step % 2 != 0) return;
  map.SetLayer(layer);
  AdvanceChips(map, FireFrames, [](int chip, int, int) { return chip >= 0; });
  map.SetLayer(ChipLayer);
}

void FillChips(TChipsSprite& map, int x, int y, int width, int height, int kind) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      map.SetChip(x + column, y + row, ChipVariant(kind, column + row));
    }
  }
}

bool AreaBelow(const TChipsSprite& map, int x, int y, int width, int height, int limit) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      if (map.GetChip(x + column, y + row) >= limit) return false;
    }
  }
  return true;
}

int WallShadowCode(const TChipsSprite& wallMap, int x, int y) {
  if (IsFullWall(wallMap.GetChip(x, y))) return ChipNone;
  int code = 0;
  for (const TShadowCaster& caster : ShadowCasters) {
    if (WallQuarters(wallMap.GetChip(x + caster.Dx, y + caster.Dy)) & caster.Quarter) code += caster.Bit;
  }
  return code == 0 ? ChipNone : code;
}

bool SameWallKind(int oldChip, int newChip) {
  if (ChipGroup(oldChip) != ChipGroup(newChip)) return false;
  if (IsHalfBrick(oldChip)) return oldChip / 2 == newChip / 2;
  return !IsQuarterBrick(oldChip) || oldChip == newChip;
}

}  // namespace tarnvik
