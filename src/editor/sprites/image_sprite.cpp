#include "editor/sprites/image_sprite.h"

#include "base/animation.h"
#include "base/rounding.h"
#include "platform/graphics/image_list.h"

namespace karto {

void TImageSprite::SetImage(const tarnvik::TPictureCollectionItem& item) {
  FImage = &item;
  AnimCount = item.PatternCount();
  AnimPos = 0;
  AnimStart = 0;
  Width = item.Width();
  Height = item.Height();
}

void TImageSprite::DoMove(int moveCount) {
  tarnvik::StepAnimation(AnimPos, AnimSpeed, AnimCount, AnimLooped, moveCount);
}

TRect TImageSprite::GetBoundsRect() const {
  const TRect bounds = TSprite::GetBoundsRect();
  if (!Tile || !Engine() || Engine()->SurfaceRect().Empty()) return bounds;
  const auto wrap = [](int position, int size, int limit) {
    const int wrapped = PosMod(position, limit + size);
    return wrapped > limit ? wrapped - (limit + size) : wrapped;
  };
  const TRect& surface = Engine()->SurfaceRect();
  return tarnvik::Bounds(wrap(bounds.Left, Width, surface.Right), wrap(bounds.Top, Height, surface.Bottom),
                         Width, Height);
}

int TImageSprite::DrawFrame() const {
  return tarnvik::Trunc(AnimPos) + AnimStart;
}

TRect TImageSprite::DrawRect() const {
  const TRect bounds = GetBoundsRect();
  return tarnvik::Bounds(bounds.Left + (Width - FImage->Width()) / 2,
                         bounds.Top + (Height - FImage->Height()) / 2, FImage->Width(), FImage->Height());
}

void TImageSprite::DoDraw() {
  if (!FImage) return;
  const TRect rect = DrawRect();
  FImage->Draw(*Engine()->Surface(), rect.Left, rect.Top, DrawFrame());
}

bool TImageSprite::DrawsAt(int x, int y) const {
  if (!FImage->HasPattern(DrawFrame())) return false;
  const TRect rect = DrawRect();
  const TRect pattern = FImage->PatternRect(DrawFrame());
  const auto& picture = FImage->Surface();
  return !FImage->Transparent() ||
         picture.Pixel(pattern.Left + x - rect.Left, pattern.Top + y - rect.Top) != picture.TransparentColor;
}

bool TImageSprite::PixelTest(const TImageSprite& other) const {
  if (!FImage || !other.FImage) return false;
  const TRect overlap = RectIntersection(DrawRect(), other.DrawRect());
  for (int y = overlap.Top; y < overlap.Bottom; ++y) {
    for (int x = overlap.Left; x < overlap.Right; ++x) {
      if (DrawsAt(x, y) && other.DrawsAt(x, y)) return true;
    }
  }
  return false;
}

bool TImageSprite::TestCollision(const TSprite& other) const {
  const auto* image = dynamic_cast<const TImageSprite*>(&other);
  return !PixelCheck || !image || PixelTest(*image);
}

}  // namespace karto
