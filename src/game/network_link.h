// The places where a game tells the other machines what happened. As it stands it is the link of a local
// game, which has nobody to tell.
#pragma once

#include "base/rect.h"

namespace tarnvik {

class TDirectDrawSurface;
struct TSaveData;

class TNetworkLink {
 public:
  virtual ~TNetworkLink() = default;

  virtual void SendMapData() {}
  virtual void SendMapReset() {}
  virtual void SendBackground() {}
  virtual void SendStageInPicture() {}

  // The host's step: takes this machine's input down the same road as a client's.
  virtual void ApplyOwnInput() {}
  // After each drawn frame, with the game time that it covered.
  virtual void FrameDrawn(int /*gameTime*/) {}
  virtual double ByteRate() const { return 0; }

  // A client draws a frame at once, without moving anything.
  virtual void RedrawNow() {}

  // F12: the chat box, which a local game has not.
  virtual void SendChat() {}
  // After the option dialog's OK: tanks leave the players whose rights no longer let them steer.
  virtual void RightsChanged() {}
  virtual void SendPlayerInfo() {}

  // Draws the chat overlay and returns the area that it covers.
  virtual TRect DrawMessages(TDirectDrawSurface& /*surface*/) { return {}; }
  // Adds what is needed to open the session again.
  virtual void DescribeSession(TSaveData& /*data*/) const {}
};

}  // namespace tarnvik
