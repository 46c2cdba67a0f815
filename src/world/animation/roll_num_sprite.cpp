#include "world/animation/roll_num_sprite.h"

#include <cmath>
#include <cstdint>

#include "base/format.h"

namespace tarnvik {

void TRollNumSprite::SetNumber(int value) {
  if (value == FNumber) return;
  FNumber = value;
  RebuildText();
}

void TRollNumSprite::SetFormat(std::string_view value) {
  if (value == FNumberFormat) return;
  FNumberFormat = value;
  RebuildText();
}

void TRollNumSprite::RebuildText() {
  SetText(FNumberFormat.empty() ? std::to_string(FNumber) : Format(FNumberFormat, FNumber));
}

TKeyFrame TRollNumSprite::MakeKeyFrame() const {
  TKeyFrame frame = TStringSprite::MakeKeyFrame();
  frame.Number = FNumber;
  return frame;
}

void TRollNumSprite::DoMove(int moveCount) {
  if (KeyFrameCount() > 0) {
    const TKeyFrame& frame = KeyFrames().front();
    if (moveCount >= frame.Duration) {
      SetNumber(frame.Number);
    } else {
      // Large scores overflow 32 bits here.
      const std::int64_t product = (std::int64_t{frame.Number} - FNumber) * moveCount;
      SetNumber(static_cast<int>(FNumber + std::llrint(static_cast<double>(product) / frame.Duration)));
    }
  }
  TStringSprite::DoMove(moveCount);
}

}  // namespace tarnvik
