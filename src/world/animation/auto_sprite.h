// A sprite that works through a script of timed key frames, gliding toward the first of them.
#pragma once

#include <deque>
#include <functional>

#include "engine/image_sprite.h"

namespace tarnvik {

class TAutoSprite;
class TWorld;

// A callback may change the script or kill the sprite. `&TAutoSprite::RemoveSelf` is one.
using TKeyFrameEvent = std::function<void(TAutoSprite& sender)>;

struct TKeyFrame {
  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
  int Angle = 0;
  int Alpha = 0;
  int Number = 0;       // read by TRollNumSprite only
  int Duration = 1000;  // milliseconds until the frame is reached
  TKeyFrameEvent OnReached;
};

class TAutoSprite : public TImageSprite {
 public:
  TAutoSprite(TSprite* parent, TWorld& world);

  // The sprite's present state, for the caller to change and add.
  virtual TKeyFrame MakeKeyFrame() const;
  void AddKeyFrame(const TKeyFrame& frame) { FKeyFrames.push_back(frame); }
  void DeleteKeyFrame(int index) { FKeyFrames.erase(FKeyFrames.begin() + index); }
  void ClearKeyFrames() { FKeyFrames.clear(); }
  int KeyFrameCount() const { return static_cast<int>(FKeyFrames.size()); }
  const std::deque<TKeyFrame>& KeyFrames() const { return FKeyFrames; }

  // Kills the sprite. A bonus item overrides this to leave the count of items on the field.
  virtual void RemoveSelf();

  void DoMove(int moveCount) override;

  TKeyFrameEvent OnFramesDone;  // called on every move while the script is empty

 protected:
  TWorld& World() const { return FWorld; }

 private:
  void ReachFrame(int timeLeft);
  void ApproachFrame(int moveCount);

  TWorld& FWorld;
  std::deque<TKeyFrame> FKeyFrames;
};

}  // namespace tarnvik
