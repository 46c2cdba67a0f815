// Binds a sprite engine to a display, so that the engine draws on the back surface while there is one.
#pragma once

#include "engine/sprite_engine.h"

namespace tarnvik {

class TDXDraw;

// The engine outlives the binding; the display may go first.
class TDXSpriteEngine {
 public:
  explicit TDXSpriteEngine(TSpriteEngine& engine) : Engine(engine) {}
  ~TDXSpriteEngine() { SetDXDraw(nullptr); }
  TDXSpriteEngine(const TDXSpriteEngine&) = delete;
  TDXSpriteEngine& operator=(const TDXSpriteEngine&) = delete;

  TDXDraw* DXDraw() const { return FDXDraw; }
  void SetDXDraw(TDXDraw* value);

  TSpriteEngine& Engine;

 private:
  void FollowSurface();

  TDXDraw* FDXDraw = nullptr;
  int FListener = 0;
};

}  // namespace tarnvik
