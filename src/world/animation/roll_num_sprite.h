// A text sprite that shows a number and rolls it toward the number of its key frames.
#pragma once

#include <string>
#include <string_view>

#include "world/animation/string_sprite.h"

namespace tarnvik {

// Shows nothing until the number or the format is first changed.
class TRollNumSprite : public TStringSprite {
 public:
  using TStringSprite::TStringSprite;

  int Number() const { return FNumber; }
  void SetNumber(int value);
  // A %-format for one integer; an empty one shows the plain digits.
  const std::string& NumberFormat() const { return FNumberFormat; }
  void SetFormat(std::string_view value);

  TKeyFrame MakeKeyFrame() const override;
  void DoMove(int moveCount) override;

 private:
  void RebuildText();

  int FNumber = 0;
  std::string FNumberFormat;
};

}  // namespace tarnvik
