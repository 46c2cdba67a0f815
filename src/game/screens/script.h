// Small tools for building screens out of texts and key frames.
#pragma once

#include <string_view>

#include "game/game_mode.h"
#include "world/animation/roll_num_sprite.h"
#include "world/world.h"

namespace tarnvik {

// Writes a sprite's key frames: set what changes, then say In how long. Each frame starts from the one
// before.
class TScript {
 public:
  explicit TScript(TAutoSprite& sprite) : FSprite(sprite), FFrame(sprite.MakeKeyFrame()) {}

  TScript& X(double value) { return Set(&TKeyFrame::X, value); }
  TScript& Y(double value) { return Set(&TKeyFrame::Y, value); }
  TScript& At(TPoint place) { return X(place.X).Y(place.Y); }
  TScript& Size(int width, int height) {
    return Set(&TKeyFrame::Width, width).Set(&TKeyFrame::Height, height);
  }
  TScript& Angle(int value) { return Set(&TKeyFrame::Angle, value); }
  TScript& Alpha(int value) { return Set(&TKeyFrame::Alpha, value); }
  TScript& Number(int value) { return Set(&TKeyFrame::Number, value); }

  TScript& In(int milliseconds, TKeyFrameEvent onReached = {}) {
    FFrame.Duration = milliseconds;
    FFrame.OnReached = std::move(onReached);
    FSprite.AddKeyFrame(FFrame);
    return *this;
  }
  TScript& Hold(int milliseconds, TKeyFrameEvent onReached = {}) {
    return In(milliseconds, std::move(onReached));
  }

 private:
  template <class T>
  TScript& Set(T TKeyFrame::*field, T value) {
    FFrame.*field = value;
    return *this;
  }

  TAutoSprite& FSprite;
  TKeyFrame FFrame;
};

inline TStringSprite& AddText(TWorld& world, TSprite& parent, TImage font, std::string_view text) {
  auto& sprite = parent.Add<TStringSprite>(world);
  sprite.SetImage(world.Image(font));
  sprite.SetText(text);
  return sprite;
}

inline TRollNumSprite& AddNumber(TWorld& world, TSprite& parent, TImage font, std::string_view format) {
  auto& sprite = parent.Add<TRollNumSprite>(world);
  sprite.SetImage(world.Image(font));
  sprite.SetFormat(format);
  return sprite;
}

inline int TextWidth(const TStringSprite& text) {
  return text.Width * text.LongestLine();
}

constexpr int CentredX(int width) {
  return (ScreenWidth - width) / 2;
}

}  // namespace tarnvik
