// A sprite that shows one pattern of a picture and runs through the patterns as time passes.
#pragma once

#include "editor/sprites/sprite.h"

namespace karto {

class TImageSprite : public TSprite {
 public:
  // The picture must outlive the sprite.
  void SetImage(const tarnvik::TPictureCollectionItem& item);

  TRect GetBoundsRect() const override;
  bool TestCollision(const TSprite& other) const override;

  int AnimCount = 0;
  bool AnimLooped = false;
  double AnimPos = 0;
  double AnimSpeed = 0;  // patterns per millisecond
  int AnimStart = 0;
  bool PixelCheck = false;  // collide with other image sprites only where both draw a pixel
  bool Tile = false;        // leaving the surface on one side, come back on the other

 protected:
  void DoDraw() override;
  void DoMove(int moveCount) override;

 private:
  int DrawFrame() const;
  TRect DrawRect() const;
  bool DrawsAt(int x, int y) const;
  bool PixelTest(const TImageSprite& other) const;

  const tarnvik::TPictureCollectionItem* FImage = nullptr;
};

}  // namespace karto
