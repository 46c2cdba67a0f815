// The codes of the 16 x 16 map pictures ("chips") and the size of the battlefield. The stage file
// stores these codes, so the game and the editor must agree on them.
#pragma once

namespace tarnvik {

constexpr int CellSize = 16;

// The visible field, as a stage record stores it.
constexpr int FieldWidth = 40;
constexpr int FieldHeight = 30;

// The tile maps add a border ring: field cell (c, r) is map cell (c + 1, r + 1).
constexpr int MapWidth = FieldWidth + 2;
constexpr int MapHeight = FieldHeight + 2;

// Each name is the first code of its range. Codes come in groups of four, whose members are
// variants or animation frames of one tile.
constexpr int ChipGroupSize = 4;
constexpr int ChipNone = -1;
constexpr int ChipIce = 0;
constexpr int ChipWater = 4;
constexpr int ChipTrees = 8;
constexpr int ChipBurntTrees = 12;
constexpr int ChipShadow = 16;  // 16..23, drawn by the editor only
constexpr int ChipBrick = 24;
constexpr int ChipHalfBrick = 28;     // 28..35, two variants of each half
constexpr int ChipQuarterBrick = 36;  // 36..39, one code for each quarter
constexpr int ChipSteel = 40;         // 40..55, four groups from whole to most damaged
constexpr int ChipHardWall = 56;
constexpr int ChipIndestructible = 60;
constexpr int ChipBorder = 64;

constexpr int ChipHalfBrickTop = 28;
constexpr int ChipHalfBrickRight = 30;
constexpr int ChipHalfBrickBottom = 32;
constexpr int ChipHalfBrickLeft = 34;
constexpr int ChipQuarterBrickTopLeft = 36;
constexpr int ChipQuarterBrickTopRight = 37;
constexpr int ChipQuarterBrickBottomRight = 38;
constexpr int ChipQuarterBrickBottomLeft = 39;

constexpr bool IsIce(int chip) {
  return chip >= ChipIce && chip < ChipWater;
}
constexpr bool IsWater(int chip) {
  return chip >= ChipWater && chip < ChipTrees;
}
constexpr bool IsTrees(int chip) {
  return chip >= ChipTrees && chip < ChipBurntTrees;
}
constexpr bool IsBurntTrees(int chip) {
  return chip >= ChipBurntTrees && chip < ChipShadow;
}
constexpr bool IsWholeBrick(int chip) {
  return chip >= ChipBrick && chip < ChipHalfBrick;
}
constexpr bool IsHalfBrick(int chip) {
  return chip >= ChipHalfBrick && chip < ChipQuarterBrick;
}
constexpr bool IsQuarterBrick(int chip) {
  return chip >= ChipQuarterBrick && chip < ChipSteel;
}
// A whole brick or any piece of one.
constexpr bool IsBrick(int chip) {
  return chip >= ChipBrick && chip < ChipSteel;
}
constexpr bool IsSteel(int chip) {
  return chip >= ChipSteel && chip < ChipHardWall;
}
constexpr bool IsHardWall(int chip) {
  return chip >= ChipHardWall && chip < ChipIndestructible;
}
constexpr bool IsIndestructible(int chip) {
  return chip >= ChipIndestructible && chip < ChipBorder;
}

// Any wall of the field, without the border.
constexpr bool IsWall(int chip) {
  return chip >= ChipBrick && chip < ChipBorder;
}
// A wall that covers all four quarters of its cell.
constexpr bool IsFullWall(int chip) {
  return IsWholeBrick(chip) || (chip >= ChipSteel && chip < ChipBorder);
}
// A wall that some shot can remove.
constexpr bool IsBreakableWall(int chip) {
  return chip >= ChipBrick && chip < ChipIndestructible;
}
// A wall or the border.
constexpr bool BlocksTanks(int chip) {
  return chip >= ChipBrick;
}

// The first code of the chip's group of four.
constexpr int ChipGroup(int chip) {
  return chip & ~(ChipGroupSize - 1);
}

// The variant or frame `steps` further on in the chip's group; an empty cell stays empty.
constexpr int ChipVariant(int chip, int steps) {
  return chip < 0 ? chip : ChipGroup(chip) + ((chip + steps) & (ChipGroupSize - 1));
}

// Whether map cell (x, y) lies on the visible field, inside the border ring.
constexpr bool IsFieldCell(int x, int y) {
  return x >= 1 && x <= FieldWidth && y >= 1 && y <= FieldHeight;
}

}  // namespace tarnvik
