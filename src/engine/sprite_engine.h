// The root of the sprite tree: the surface drawn on, the frame's dirty rectangles and the dead lists.
// A frame is any number of Move calls, then Dead, PrepareDraw and Draw; after presenting, DrawRects.Clear.
#pragma once

#include "engine/draw_rect.h"
#include "engine/sprite.h"
#include "platform/graphics/surface.h"

namespace tarnvik {

class TSpriteEngine : public TSprite {
 public:
  TSpriteEngine() : TSprite(nullptr) {}
  ~TSpriteEngine() override { Clear(); }

  TDirectDrawSurface* Surface() const { return FSurface; }
  const TRect& SurfaceRect() const { return FSurfaceRect; }
  // Null detaches the surface and keeps its size.
  void SetSurface(TDirectDrawSurface* value);

  // Frees the sprites killed before the last two sweeps; by then both pages have been repainted without them.
  void Dead();
  // Decides which sprites repaint and which areas are restored beneath them. Without it everything repaints.
  void PrepareDraw();
  // Nothing without a surface.
  void Draw();
  // Sprites on the surface in the last Draw.
  int DrawCount() const { return FDrawCount; }

  TDrawRect DrawRects;
  // The back-buffer page being drawn, 0 or 1.
  int DrawPage = 0;

 private:
  friend class TSprite;

  void PropagateDirty();

  TDirectDrawSurface* FSurface = nullptr;
  TRect FSurfaceRect;
  int FDrawCount = 0;

  int FCollisionCount = 0;
  bool FCollisionDone = false;
  TRect FCollisionRect;
  TSprite* FCollisionSprite = nullptr;

  std::array<std::vector<TSprite*>, 3> FDeadLists;  // newest first
  std::vector<TSprite*> FClean;                     // kept between frames for its capacity
};

}  // namespace tarnvik
