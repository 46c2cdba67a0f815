// The three layers of the stage being edited, and the two rules that every write obeys: water and a wall
// never share a cell (the later one wins), and the shadows follow the walls.
#pragma once

#include "editor/sprites/background_sprite.h"

namespace karto {

// Fills a rectangle with the chip's group, neighbouring cells taking different variants.
void FillChips(TBackgroundSprite& layer, int x, int y, int width, int height, int chip);

// The ground and object layers carry the border ring; the shadow layer covers the field alone.
class TMapLayers {
 public:
  // The layers become children of `engine`, which owns them.
  explicit TMapLayers(TSpriteEngine& engine);
  TMapLayers(const TMapLayers&) = delete;
  TMapLayers& operator=(const TMapLayers&) = delete;

  void SetImage(const tarnvik::TPictureCollectionItem& chips);
  void ShowObjects(bool visible);

  // Ground first: the object must be the one that stays when the two exclude each other.
  void SetCell(int x, int y, int ground, int object);
  void ClearMap();
  // Advances the chips whose turn it is in step number `frame`.
  void AnimateChips(unsigned frame);

  TBackgroundSprite& ShadowLayer;
  TBackgroundSprite& BGLayer;
  TBackgroundSprite& FGLayer;

 private:
  bool WallOnWater(int x, int y) const;
  void BGChipChanged(int x, int y);
  void FGChipChanged(int x, int y);
  void UpdateShadow(int x, int y);
};

}  // namespace karto
