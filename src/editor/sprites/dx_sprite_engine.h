// Ties a sprite tree to a display: the tree draws on the display's surface from the moment the display is
// initialised until it is finalised, and forgets a display that goes away first.
#pragma once

#include <cstdint>

#include "editor/sprites/sprite.h"

namespace tarnvik {
class TDXDraw;
enum class TDXDrawNotify : std::uint8_t;
}  // namespace tarnvik

namespace karto {

class TDXSpriteEngine {
 public:
  // The tree must outlive the component.
  explicit TDXSpriteEngine(TSpriteEngine& engine) : FEngine(engine) {}
  TDXSpriteEngine(const TDXSpriteEngine&) = delete;
  TDXSpriteEngine& operator=(const TDXSpriteEngine&) = delete;
  ~TDXSpriteEngine();

  tarnvik::TDXDraw* DXDraw() const { return FDXDraw; }
  // Null detaches the tree. An initialised display hands over its surface at once.
  void SetDXDraw(tarnvik::TDXDraw* dxDraw);

  TSpriteEngine& Engine() const { return FEngine; }

 private:
  void Notify(tarnvik::TDXDrawNotify what);

  TSpriteEngine& FEngine;
  tarnvik::TDXDraw* FDXDraw = nullptr;
  int FListener = 0;
};

}  // namespace karto
