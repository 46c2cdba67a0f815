#include "platform/graphics/image_list.h"

namespace tarnvik {

TPictureCollectionItem::TPictureCollectionItem(std::string name, int patternWidth, int patternHeight,
                                               bool transparent, TColor transparentColor)
    : FName(std::move(name)),
      FPatternWidth(patternWidth),
      FPatternHeight(patternHeight),
      FTransparent(transparent),
      FTransparentColor(transparentColor) {}

void TPictureCollectionItem::SetPicture(TDirectDrawSurface picture) {
  FSurface = std::move(picture);
  FSurface.TransparentColor = ColorToPixel(FTransparentColor);
  const bool empty = FSurface.ClientRect().Empty();
  FColumns = empty ? 0 : FSurface.Width() / Width();
  FPatternCount = empty ? 0 : FColumns * (FSurface.Height() / Height());
}

TRect TPictureCollectionItem::PatternRect(int pattern) const {
  if (!HasPattern(pattern)) return {};
  return Bounds(pattern % FColumns * Width(), pattern / FColumns * Height(), Width(), Height());
}

void TPictureCollectionItem::Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const {
  if (HasPattern(pattern)) dest.Draw(x, y, PatternRect(pattern), FSurface, FTransparent);
}

void TPictureCollectionItem::DrawAlpha(TDirectDrawSurface& dest, const TRect& destRect, int pattern,
                                       int alpha) const {
  dest.StretchDraw(destRect, PatternRect(pattern), FSurface, {FTransparent, alpha});
}

void TPictureCollectionItem::DrawAdd(TDirectDrawSurface& dest, const TRect& destRect, int pattern,
                                     int alpha) const {
  dest.StretchDraw(destRect, PatternRect(pattern), FSurface, {FTransparent, alpha, true});
}

void TPictureCollectionItem::DrawRotate(TDirectDrawSurface& dest, const TRotation& rotation,
                                        int pattern) const {
  DrawRotateAlpha(dest, rotation, pattern, OpaqueAlpha);
}

void TPictureCollectionItem::DrawRotateAlpha(TDirectDrawSurface& dest, const TRotation& rotation, int pattern,
                                             int alpha) const {
  dest.DrawRotate(rotation, PatternRect(pattern), FSurface, {FTransparent, alpha});
}

void TPictureCollectionItem::DrawRotateAdd(TDirectDrawSurface& dest, const TRotation& rotation, int pattern,
                                           int alpha) const {
  dest.DrawRotate(rotation, PatternRect(pattern), FSurface, {FTransparent, alpha, true});
}

void TPictureCollectionItem::DrawClipped(const TRect& part, TDirectDrawSurface& dest, int x, int y,
                                         int pattern) const {
  if (HasPattern(pattern))
    dest.Draw(x, y, OffsetPatternRect(part, PatternRect(pattern)), FSurface, FTransparent);
}

void TPictureCollectionItem::DrawClippedAlpha(const TRect& part, TDirectDrawSurface& dest,
                                              const TRect& destRect, int pattern, int alpha) const {
  if (!HasPattern(pattern)) return;
  dest.StretchDraw(destRect, OffsetPatternRect(part, PatternRect(pattern)), FSurface, {FTransparent, alpha});
}

int TDXImageList::IndexOf(const TPictureCollectionItem* item) const {
  for (int index = 0; index < Count(); ++index) {
    if (&FItems[index] == item) return index;
  }
  return -1;
}

}  // namespace tarnvik
