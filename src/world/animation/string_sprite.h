// A key-frame sprite that draws a text with a bitmap font: byte n is pattern n of its picture.
#pragma once

#include <string>
#include <string_view>

#include "world/animation/auto_sprite.h"

namespace tarnvik {

// Every code beyond the font's glyphs breaks the line; the game's texts use this one.
inline constexpr char LineBreak = '\xFF';

// Width and Height are the size of one character.
class TStringSprite : public TAutoSprite {
 public:
  TStringSprite(TSprite* parent, TWorld& world);

  const std::string& Text() const { return FText; }
  void SetText(std::string_view value);
  int GlyphCount() const { return FGlyphCount; }
  void SetGlyphCount(int count);
  int LongestLine() const { return FLongestLine; }
  int LineCount() const { return FLineCount; }

  void SetImage(const TPictureCollectionItem& image) override;
  TRect GetBoundsRect() const override;
  TRect GetDrawRect() const override;
  // Differs after every change of the text, which makes the engine repaint it.
  int GetDrawFrame() const override { return FChangeCount; }
  void DoDraw() override;

  // When false, X and Y are surface pixels wherever the parents are.
  bool UseWorld = false;

 private:
  void TextChanged();
  void DrawGlyph(const TRect& cell, int code);

  int FChangeCount = -1;
  std::string FText;
  int FGlyphCount = 0;
  int FLongestLine = 0;
  int FLineCount = 1;
};

}  // namespace tarnvik
