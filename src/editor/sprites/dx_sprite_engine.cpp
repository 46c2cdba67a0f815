#include "editor/sprites/dx_sprite_engine.h"

#include "platform/graphics/dx_draw.h"

namespace karto {

using tarnvik::TDXDraw;
using tarnvik::TDXDrawNotify;

TDXSpriteEngine::~TDXSpriteEngine() {
  if (FDXDraw) FDXDraw->RemoveListener(FListener);
}

void TDXSpriteEngine::SetDXDraw(TDXDraw* dxDraw) {
  if (FDXDraw) FDXDraw->RemoveListener(FListener);
  FDXDraw = dxDraw;
  FEngine.SetSurface(FDXDraw && FDXDraw->Initialized() ? &FDXDraw->Surface() : nullptr);
  if (FDXDraw) FListener = FDXDraw->AddListener([this](TDXDrawNotify what) { Notify(what); });
}

void TDXSpriteEngine::Notify(TDXDrawNotify what) {
  switch (what) {
    case TDXDrawNotify::Destroying:
      FDXDraw = nullptr;
      FEngine.SetSurface(nullptr);
      break;
    case TDXDrawNotify::Initialized:
      FEngine.SetSurface(&FDXDraw->Surface());
      break;
    case TDXDrawNotify::Finalized:
      FEngine.SetSurface(nullptr);
      break;
  }
}

}  // namespace karto
