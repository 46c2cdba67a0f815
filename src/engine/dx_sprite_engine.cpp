#include "engine/dx_sprite_engine.h"

#include "platform/graphics/dx_draw.h"

namespace tarnvik {

void TDXSpriteEngine::SetDXDraw(TDXDraw* value) {
  if (FDXDraw) FDXDraw->RemoveListener(FListener);
  FDXDraw = value;
  if (FDXDraw) {
    FListener = FDXDraw->AddListener([this](TDXDrawNotify what) {
      if (what == TDXDrawNotify::Destroying) FDXDraw = nullptr;
      FollowSurface();
    });
  }
  FollowSurface();
}

void TDXSpriteEngine::FollowSurface() {
  Engine.SetSurface(FDXDraw && FDXDraw->Initialized() ? &FDXDraw->Surface() : nullptr);
}

}  // namespace tarnvik
