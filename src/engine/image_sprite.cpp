#include "engine/image_sprite.h"

#include <functional>

#include "base/animation.h"
#include "base/rounding.h"
#include "engine/sprite_engine.h"

namespace tarnvik {
namespace {

// The current pattern of a sprite where it lies on the screen.
class TPlacedPattern {
 public:
  explicit TPlacedPattern(const TImageSprite& sprite)
      : FImage(*sprite.Image), FPattern(FImage.PatternRect(sprite.GetDrawFrame())) {
    const TRect drawn = sprite.GetDrawRect();
    FPlace = Bounds(drawn.Left, drawn.Top, FPattern.Width(), FPattern.Height());
  }

  const TRect& Place() const { return FPlace; }
  bool Covers(int x, int y) const {
    const TDirectDrawSurface& surface = FImage.Surface();
    return surface.Pixel(x - FPlace.Left + FPattern.Left, y - FPlace.Top + FPattern.Top) !=
           surface.TransparentColor;
  }

 private:
  const TPictureCollectionItem& FImage;
  TRect FPattern;
  TRect FPlace;
};

}  // namespace

TImageSprite::TImageSprite(TSprite* parent) : TSprite(parent) {
  DirtyFollow = true;
  Alpha = OpaqueAlpha;
}

void TImageSprite::SetImage(const TPictureCollectionItem& value) {
  Image = &value;
  AnimCount = value.PatternCount();
  AnimPos = 0;
  AnimStart = 0;
  Width = value.Width();
  Height = value.Height();
}

TRect TImageSprite::GetBoundsRect() const {
  const TRect box = TSprite::GetBoundsRect();
  int angle = Angle & 127;
  if (!Effects || angle == 0) return box;
  if (angle >= 64) angle = 127 - angle;
  const int across = Round(Cos256(angle) * Width + Sin256(angle) * Height);
  const int down = Round(Sin256(angle) * Width + Cos256(angle) * Height);
  const int sumX = box.Left + box.Right;
  const int sumY = box.Top + box.Bottom;
  return {(sumX - across) / 2, (sumY - down) / 2, (sumX + across) / 2, (sumY + down) / 2};
}

// The rounded bounds of a turned sprite miss some of its corner pixels, which would stay behind as a trail.
TRect TImageSprite::GetDrawRect() const {
  if (Effects && Rotated()) return TurnedExtent(RotationIn(TSprite::GetBoundsRect()));
  const TRect box = GetBoundsRect();
  if (Effects || !Image) return box;
  const TRect centred = box.Moved((Width - Image->Width()) / 2, (Height - Image->Height()) / 2);
  // A pattern larger than the box is drawn whole all the same.
  return RectUnion(centred, Bounds(centred.Left, centred.Top, Image->Width(), Image->Height()));
}

int TImageSprite::GetDrawFrame() const {
  return IsDead() ? -1 : Trunc(AnimPos) + AnimStart;
}

std::size_t TImageSprite::GetDrawLook() const {
  return std::hash<const void*>{}(Image)*4 + (Effects ? 2 : 0) + (Additive ? 1 : 0);
}

void TImageSprite::DoMove(int moveCount) {
  StepAnimation(AnimPos, AnimSpeed, AnimCount, AnimLooped, moveCount);
}

void TImageSprite::DoDraw() {
  if (!NeedRedraw || !Image) return;
  const int frame = GetDrawFrame();
  if (!Effects) {
    DrawPlain(GetDrawRect(), frame);
    return;
  }
  const TRect box = TSprite::GetBoundsRect();
  if (Additive) {
    DrawAdditive(box, frame);
  } else {
    DrawBlended(box, frame);
  }
}

TRotation TImageSprite::RotationIn(const TRect& rect) const {
  const TPoint centre = rect.Centre();
  return {.X = centre.X, .Y = centre.Y, .Width = Width, .Height = Height, .Angle = Angle};
}

void TImageSprite::DrawPlain(const TRect& rect, int frame) const {
  Image->Draw(*Engine()->Surface(), rect.Left, rect.Top, frame);
}

void TImageSprite::DrawBlended(const TRect& rect, int frame) const {
  TDirectDrawSurface& surface = *Engine()->Surface();
  if (!Rotated()) {
    Image->DrawAlpha(surface, rect, frame, Alpha);
  } else if (Alpha >= OpaqueAlpha) {
    Image->DrawRotate(surface, RotationIn(rect), frame);
  } else {
    Image->DrawRotateAlpha(surface, RotationIn(rect), frame, Alpha);
  }
}

void TImageSprite::DrawAdditive(const TRect& rect, int frame) const {
  TDirectDrawSurface& surface = *Engine()->Surface();
  if (Rotated()) {
    Image->DrawRotateAdd(surface, RotationIn(rect), frame, Alpha);
  } else {
    Image->DrawAdd(surface, rect, frame, Alpha);
  }
}

bool TImageSprite::TestCollision(TSprite& other) {
  if (Effects || !PixelCheck) return true;
  const auto* image = dynamic_cast<const TImageSprite*>(&other);
  return !image || PixelsMeet(*image);
}

bool TImageSprite::PixelsMeet(const TImageSprite& other) const {
  if (!Image || !other.Image) return false;
  const TPlacedPattern mine(*this);
  const TPlacedPattern theirs(other);
  const TRect overlap = RectIntersection(mine.Place(), theirs.Place());
  for (int y = overlap.Top; y < overlap.Bottom; ++y) {
    for (int x = overlap.Left; x < overlap.Right; ++x) {
      if (mine.Covers(x, y) && theirs.Covers(x, y)) return true;
    }
  }
  return false;
}

}  // namespace tarnvik
