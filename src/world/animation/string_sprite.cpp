#include "world/animation/string_sprite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/rounding.h"
#include "world/world.h"

namespace tarnvik {

namespace {

constexpr int TextZ = 20;
constexpr int FullTurn = 256;
constexpr int LowestChangeCount = -1000000;

}  // namespace

TStringSprite::TStringSprite(TSprite* parent, TWorld& world) : TAutoSprite(parent, world) {
  TStringSprite::SetImage(world.Image(TImage::Text));
  SetZ(TextZ);
  FChangeCount = -1;
}

void TStringSprite::SetImage(const TPictureCollectionItem& image) {
  TAutoSprite::SetImage(image);
  SetGlyphCount(AnimCount);
  AnimCount = 1;
  AnimLooped = false;
}

void TStringSprite::SetGlyphCount(int count) {
  const int glyphs = static_cast<std::uint8_t>(count);
  if (glyphs == FGlyphCount) return;
  FGlyphCount = glyphs;
  TextChanged();
}

void TStringSprite::SetText(std::string_view value) {
  if (value == FText) return;
  FText = value;
  TextChanged();
}

void TStringSprite::TextChanged() {
  if (--FChangeCount < LowestChangeCount) FChangeCount = -1;
  FLongestLine = 0;
  FLineCount = 1;
  int run = 0;
  for (const unsigned char code : FText) {
    if (code >= FGlyphCount) {
      ++FLineCount;
      run = 0;
    } else {
      FLongestLine = std::max(FLongestLine, ++run);
    }
  }
}

TRect TStringSprite::GetBoundsRect() const {
  return Bounds(Trunc(UseWorld ? WorldX() : X), Trunc(UseWorld ? WorldY() : Y), Width * FLongestLine,
                Height * FLineCount);
}

// A glyph reaches beyond its cell when it is turned, or drawn at its own size into a smaller cell.
TRect TStringSprite::GetDrawRect() const {
  TRect rect = GetBoundsRect();
  if (rect.Empty()) return rect;
  if (!Effects) {
    rect.Right += std::max(0, Image->Width() - Width);
    rect.Bottom += std::max(0, Image->Height() - Height);
    return rect;
  }
  if (Angle % FullTurn == 0) return rect;
  const int margin = Trunc(std::hypot(Width, Height) - std::min(Width, Height)) / 2 + 2;
  return {rect.Left - margin, rect.Top - margin, rect.Right + margin, rect.Bottom + margin};
}

void TStringSprite::DoDraw() {
  if (!NeedRedraw) return;
  const TRect bounds = GetBoundsRect();
  TPoint pen{bounds.Left, bounds.Top};
  for (const unsigned char code : FText) {
    if (code >= FGlyphCount) {
      pen = {bounds.Left, pen.Y + Height};
    } else {
      DrawGlyph(Bounds(pen.X, pen.Y, Width, Height), code);
      pen.X += Width;
    }
  }
}

void TStringSprite::DrawGlyph(const TRect& cell, int code) {
  if (code == ' ' || !RectOverlaps(cell, Engine()->SurfaceRect())) return;
  const auto pattern = static_cast<int>((Trunc(AnimPos) + std::int64_t{code} * AnimCount) % FGlyphCount);
  if (!Effects) {
    DrawPlain(cell, pattern);
  } else if (Additive) {
    DrawAdditive(cell, pattern);
  } else {
    DrawBlended(cell, pattern);
  }
}

}  // namespace tarnvik
