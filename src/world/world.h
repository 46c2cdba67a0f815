// Everything that the sprites of one game share. It needs no window, and the same seed and the same
// inputs give the same game.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "base/random.h"
#include "engine/chips_sprite.h"
#include "engine/sprite_engine.h"
#include "platform/graphics/image_list.h"
#include "world/assets.h"
#include "world/map/grid.h"
#include "world/map/route_map.h"
#include "world/state/general.h"

namespace tarnvik {

class TFireSprite;
class TMineSprite;

// Whoever makes the world's sounds heard: the sound device, or a host's queue for its clients.
class TSoundListener {
 public:
  virtual ~TSoundListener() = default;
  virtual void SoundPlayed(TSound sound) = 0;
};

// The items of ImageItems, still without their pictures.
TDXImageList CreateImageList();

struct TWorldOptions {
  std::uint64_t Seed = 0;
  std::filesystem::path HiscoreFile{};  // empty: the high scores are not kept
  bool FireLayers = false;              // a network client shows fires as map layers
};

// A new world has two empty tile maps and two player slots without input devices.
class TWorld {
 public:
  // The image list holds the pictures of ImageItems and outlives the world.
  explicit TWorld(TDXImageList& imageList, const TWorldOptions& options = {});
  ~TWorld();
  TWorld(const TWorld&) = delete;
  TWorld& operator=(const TWorld&) = delete;

  TPictureCollectionItem& Image(TImage image) const;
  // Never throws.
  void PlaySound(TSound sound, bool toNetwork = true) const;

  // Players, the computer and neutral fires each have a grid, so a cell can hold one fire of each.
  TFireSprite* GetCellFire(int x, int y, int side) const { return FFireGrids.at(FireGridOf(side)).Get(x, y); }
  void SetCellFire(int x, int y, int side, TFireSprite* fire) {
    FFireGrids.at(FireGridOf(side)).Set(x, y, fire);
  }
  void ClearFiresAndMines();

  TRouteMap& RouteMap(TRouteMode mode) { return FRouteMaps.at(static_cast<std::size_t>(mode)); }

  TDXImageList& ImageList;
  TSoundListener* WaveList = nullptr;
  TSoundListener* MsgServer = nullptr;  // set while hosting
  TRandom Random;
  TDifficultyParams DifficultyParams = DifficultyTable[DefaultDifficulty];
  // Milliseconds; a side takes no commands while its time is above 0.
  int EnemyFreezeTime = 0;
  int PlayerFreezeTime = 0;
  TGrid<TMineSprite*> MineGrid;  // by the top-left cell of the mine's 2 x 2 spot

  TSpriteEngine Engine;
  TChipsSprite& GroundMap;
  TChipsSprite& WallMap;
  TGeneral GameState;

 private:
  static constexpr std::size_t FireGridOf(int side) { return side > 0 ? 0 : side == 0 ? 1 : 2; }

  std::array<TGrid<TFireSprite*>, 3> FFireGrids;
  std::array<TRouteMap, RouteModeCount> FRouteMaps;
};

}  // namespace tarnvik
