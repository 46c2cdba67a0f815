#include "world/animation/auto_sprite.h"

#include <cmath>
#include <utility>

#include "base/rounding.h"

namespace tarnvik {

namespace {

void Approach(double& value, double target, double ratio) {
  constexpr double closeEnough = 0.000001;
  if (std::abs(target - value) > closeEnough) value += (target - value) * ratio;
}

void Approach(int& value, int target, double ratio) {
  value += Round((target - value) * ratio);
}

}  // namespace

TAutoSprite::TAutoSprite(TSprite* parent, TWorld& world) : TImageSprite(parent), FWorld(world) {}

TKeyFrame TAutoSprite::MakeKeyFrame() const {
  return {.X = X, .Y = Y, .Width = Width, .Height = Height, .Angle = Angle, .Alpha = Alpha};
}

void TAutoSprite::RemoveSelf() {
  Dead();
}

void TAutoSprite::DoMove(int moveCount) {
  if (FKeyFrames.empty()) {
    // A copy, because the callback may replace itself.
    if (const TKeyFrameEvent onDone = OnFramesDone) onDone(*this);
  } else if (moveCount >= FKeyFrames.front().Duration) {
    ReachFrame(moveCount - FKeyFrames.front().Duration);
  } else {
    ApproachFrame(moveCount);
  }
}

void TAutoSprite::ReachFrame(int timeLeft) {
  const TKeyFrame frame = std::move(FKeyFrames.front());
  FKeyFrames.pop_front();
  X = frame.X;
  Y = frame.Y;
  Width = frame.Width;
  Height = frame.Height;
  Angle = frame.Angle;
  Alpha = frame.Alpha;
  if (frame.OnReached) frame.OnReached(*this);
  if (timeLeft > 0) DoMove(timeLeft);
  TImageSprite::DoMove(timeLeft);
}

// Duration is the time that is still left, so this share of the remaining way keeps the pace even.
void TAutoSprite::ApproachFrame(int moveCount) {
  TKeyFrame& frame = FKeyFrames.front();
  const double ratio = static_cast<double>(moveCount) / frame.Duration;
  Approach(X, frame.X, ratio);
  Approach(Y, frame.Y, ratio);
  Approach(Width, frame.Width, ratio);
  Approach(Height, frame.Height, ratio);
  Approach(Angle, frame.Angle, ratio);
  Approach(Alpha, frame.Alpha, ratio);
  frame.Duration -= moveCount;
  TImageSprite::DoMove(moveCount);
}

}  // namespace tarnvik
