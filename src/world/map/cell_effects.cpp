#include "world/map/cell_effects.h"

#include "world/arms/mine_sprite.h"
#include "world/world.h"

namespace tarnvik {

namespace {

constexpr int PlayerFireBit = 1;
constexpr int EnemyFireBit = 2;
constexpr int NeutralFireBit = 4;
constexpr int OpacityShift = 3;
constexpr int LevelShift = 6;

// Opacity 0 says that there is no mine.
constexpr int HiddenOpacity = 1;
constexpr int FullOpacity = 7;
constexpr int AlphaPerOpacity = 32;

// The rows of the fire picture.
constexpr int FireFrames = 8;
constexpr int NeutralFireChip = 0;
constexpr int EnemyFireChip = 8;
constexpr int PlayerFireChip = 16;

}  // namespace

std::uint8_t EncodeCellEffects(const TWorld& world, int x, int y) {
  int code = 0;
  if (world.GetCellFire(x, y, 1)) code |= PlayerFireBit;
  if (world.GetCellFire(x, y, ComputerSide)) code |= EnemyFireBit;
  if (world.GetCellFire(x, y, NeutralSide)) code |= NeutralFireBit;
  if (const TMineSprite* mine = world.MineGrid.Get(x, y)) {
    const int opacity = mine->Visible ? mine->Alpha / AlphaPerOpacity : HiddenOpacity;
    code |= opacity << OpacityShift | (mine->Level & 3) << LevelShift;
  }
  return static_cast<std::uint8_t>(code);
}

TCellMine DecodeCellEffects(TWorld& world, int x, int y, std::uint8_t code) {
  // A random first frame keeps neighbouring fires from flickering in step.
  const auto fire = [&world](int firstChip) { return firstChip + world.Random(FireFrames); };
  world.WallMap.SetChip(x, y, code & NeutralFireBit ? fire(NeutralFireChip) : ChipNone);
  if (code & EnemyFireBit) {
    world.GroundMap.SetChip(x, y, fire(EnemyFireChip));
  } else {
    world.GroundMap.SetChip(x, y, code & PlayerFireBit ? fire(PlayerFireChip) : ChipNone);
  }

  const int opacity = code >> OpacityShift & FullOpacity;
  if (opacity == 0) return {};
  const int level = code >> LevelShift;
  if (opacity == HiddenOpacity) return {level, 0};
  return {level, opacity == FullOpacity ? OpaqueAlpha : opacity * AlphaPerOpacity};
}

}  // namespace tarnvik
