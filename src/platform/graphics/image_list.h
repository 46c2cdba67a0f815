// Pictures cut into patterns of one size, numbered row by row, and the list that holds a window's pictures.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/graphics/surface.h"

namespace tarnvik {

// Every draw does nothing for a pattern that the picture does not have.
class TPictureCollectionItem {
 public:
  // A pattern size of 0 stands for the whole picture's.
  TPictureCollectionItem(std::string name, int patternWidth, int patternHeight, bool transparent,
                         TColor transparentColor);

  void SetPicture(TDirectDrawSurface picture);

  const std::string& Name() const { return FName; }
  const TDirectDrawSurface& Surface() const { return FSurface; }
  bool Transparent() const { return FTransparent; }
  int Width() const { return FPatternWidth > 0 ? FPatternWidth : FSurface.Width(); }
  int Height() const { return FPatternHeight > 0 ? FPatternHeight : FSurface.Height(); }
  int PatternCount() const { return FPatternCount; }
  bool HasPattern(int pattern) const { return pattern >= 0 && pattern < FPatternCount; }
  // Empty for a pattern that the picture does not have.
  TRect PatternRect(int pattern) const;

  void Draw(TDirectDrawSurface& dest, int x, int y, int pattern) const;
  void DrawAlpha(TDirectDrawSurface& dest, const TRect& destRect, int pattern, int alpha) const;
  void DrawAdd(TDirectDrawSurface& dest, const TRect& destRect, int pattern, int alpha) const;
  void DrawRotate(TDirectDrawSurface& dest, const TRotation& rotation, int pattern) const;
  void DrawRotateAlpha(TDirectDrawSurface& dest, const TRotation& rotation, int pattern, int alpha) const;
  void DrawRotateAdd(TDirectDrawSurface& dest, const TRotation& rotation, int pattern, int alpha) const;

  // `part` is in the pattern's own coordinates.
  void DrawClipped(const TRect& part, TDirectDrawSurface& dest, int x, int y, int pattern) const;
  void DrawClippedAlpha(const TRect& part, TDirectDrawSurface& dest, const TRect& destRect, int pattern,
                        int alpha) const;

 private:
  static TRect OffsetPatternRect(const TRect& part, const TRect& pattern) {
    return part.Moved(pattern.Left, pattern.Top);
  }

  std::string FName;
  int FPatternWidth;
  int FPatternHeight;
  bool FTransparent;
  TColor FTransparentColor;
  int FColumns = 0;
  int FPatternCount = 0;
  TDirectDrawSurface FSurface;
};

// Items keep their addresses for as long as the list lives.
class TDXImageList {
 public:
  TPictureCollectionItem& Add(TPictureCollectionItem item) { return FItems.emplace_back(std::move(item)); }

  int Count() const { return static_cast<int>(FItems.size()); }
  TPictureCollectionItem& Items(int index) { return FItems.at(index); }
  const TPictureCollectionItem& Items(int index) const { return FItems.at(index); }
  // -1 for an item of another list.
  int IndexOf(const TPictureCollectionItem* item) const;

 private:
  std::deque<TPictureCollectionItem> FItems;
};

}  // namespace tarnvik
