// One map layer: a grid of chips, drawn as the patterns of a picture, that reports its changes.
#pragma once

#include <functional>
#include <vector>

#include "editor/sprites/sprite.h"

namespace karto {

class TBackgroundSprite : public TSprite {
 public:
  // Layers take no part in collisions unless asked to.
  TBackgroundSprite() { Collidable = false; }

  int MapWidth() const { return FMapWidth; }
  int MapHeight() const { return FMapHeight; }
  // A new size sets every cell to 0 and makes it solid.
  void SetMapSize(int width, int height);

  // Outside the map reads give -1 and writes are ignored.
  int GetChip(int x, int y) const;
  void SetChip(int x, int y, int value);
  void SetChipQuiet(int x, int y, int value);

  bool GetCollisionMap(int x, int y) const;
  void SetCollisionMap(int x, int y, bool solid);

  TRect GetBoundsRect() const override;
  bool TestCollision(const TSprite& other) const override;

  const tarnvik::TPictureCollectionItem* Image = nullptr;
  bool Tile = false;  // the map repeats over the whole surface
  // Raised by SetChip, and only when the cell really changed.
  std::function<void(int x, int y)> OnChange;

 protected:
  void DoDraw() override;

 private:
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < FMapWidth && y < FMapHeight; }
  bool HasCells() const;
  tarnvik::TPoint Origin() const;
  // The columns and rows, not yet wrapped into the map, that meet an area of the surface.
  TRect CellsUnder(const TRect& area) const;

  std::vector<bool> FCollisionMap;
  std::vector<int> FMap;
  int FMapWidth = 0;
  int FMapHeight = 0;
};

}  // namespace karto
