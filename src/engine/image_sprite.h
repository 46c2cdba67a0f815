// A sprite that shows and animates the patterns of one picture, plainly or stretched, blended and turned.
#pragma once

#include "engine/sprite.h"
#include "platform/graphics/image_list.h"

namespace tarnvik {

class TImageSprite : public TSprite {
 public:
  explicit TImageSprite(TSprite* parent);

  // Takes the picture's pattern size and starts an animation over all its patterns.
  virtual void SetImage(const TPictureCollectionItem& value);

  TRect GetBoundsRect() const override;
  TRect GetDrawRect() const override;
  int GetDrawFrame() const override;
  std::size_t GetDrawLook() const override;
  void DoDraw() override;
  void DoMove(int moveCount) override;
  bool TestCollision(TSprite& other) override;

  const TPictureCollectionItem* Image = nullptr;
  int AnimStart = 0;
  int AnimCount = 0;
  double AnimPos = 0;
  double AnimSpeed = 0;  // patterns per millisecond
  bool AnimLooped = false;
  // Draw stretched to Width x Height, with Alpha and Angle.
  bool Effects = false;
  bool Additive = false;
  bool PixelCheck = false;

 protected:
  void DrawPlain(const TRect& rect, int frame) const;
  void DrawBlended(const TRect& rect, int frame) const;
  void DrawAdditive(const TRect& rect, int frame) const;

 private:
  bool Rotated() const { return (Angle & 255) != 0; }
  TRotation RotationIn(const TRect& rect) const;
  bool PixelsMeet(const TImageSprite& other) const;
};

}  // namespace tarnvik
