#include "world/world.h"

#include <string>

#include "world/map/tiles.h"

namespace tarnvik {

namespace {

constexpr int GroundMapZ = -3;
constexpr int WallMapZ = 8;
constexpr int PlayerSlots = 2;
constexpr int MinMergeArea = 1024;

// One layer for each picture, and a last one for the fires when asked.
TChipsSprite& AddTileMap(TWorld& world, std::vector<TImage> layers, bool fireLayer, int z) {
  if (fireLayer) layers.push_back(TImage::Fire);
  auto& map = world.Engine.Add<TChipsSprite>();
  map.ChipWidth = CellSize;
  map.ChipHeight = CellSize;
  map.SetMapSize(MapWidth, MapHeight, static_cast<int>(layers.size()));
  for (int layer = 0; layer < map.LayerCount(); ++layer) {
    map.SetLayerImage(layer, &world.Image(layers[layer]));
  }
  map.Fill(ChipNone);
  map.SetZ(z);
  return map;
}

}  // namespace

TDXImageList CreateImageList() {
  TDXImageList list;
  for (const TImageItem& item : ImageItems) {
    list.Add(
        {std::string(item.Name), item.PatternWidth, item.PatternHeight, item.Transparent, item.ColorKey});
  }
  return list;
}

TWorld::TWorld(TDXImageList& imageList, const TWorldOptions& options)
    : ImageList(imageList),
      Random(options.Seed),
      GroundMap(AddTileMap(*this, {TImage::Back, TImage::Shadow}, options.FireLayers, GroundMapZ)),
      WallMap(AddTileMap(*this, {TImage::Back}, options.FireLayers, WallMapZ)),
      GameState(*this, options.HiscoreFile) {
  // The border ring lies off screen.
  Engine.X = -CellSize;
  Engine.Y = -CellSize;
  GroundMap.BackOrigin = {CellSize, CellSize};
  Engine.DrawRects.Bounds = Bounds(0, 0, FieldWidth * CellSize, FieldHeight * CellSize);
  Engine.DrawRects.MinMergeArea = MinMergeArea;
  GameState.SetPlayerCount(PlayerSlots);
}

// Sprites leave the lists and grids as they are freed, so they must go while those still stand.
TWorld::~TWorld() {
  Engine.Clear();
}

TPictureCollectionItem& TWorld::Image(TImage image) const {
  return ImageList.Items(static_cast<int>(image));
}

void TWorld::PlaySound(TSound sound, bool toNetwork) const {
  try {
    if (toNetwork && MsgServer) MsgServer->SoundPlayed(sound);
    if (WaveList) WaveList->SoundPlayed(sound);
  } catch (...) {
    // A lost sound is no reason to break off a sprite's move, whatever the sound layer threw.
  }
}

void TWorld::ClearFiresAndMines() {
  for (auto& grid : FFireGrids) grid.Clear();
  MineGrid.Clear();
}

}  // namespace tarnvik
