// The editor's sprite tree: parents own their children and draw them in Z order under a root
// engine. Everything is redrawn in every frame, so it needs none of the game's bookkeeping.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/rect.h"

namespace tarnvik {
class TDirectDrawSurface;
class TPictureCollectionItem;
}  // namespace tarnvik

namespace karto {

using tarnvik::TRect;

class TSpriteEngine;

class ESpriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The remainder that is never negative.
constexpr int PosMod(int value, int modulus) {
  const int rest = value % modulus;
  return rest < 0 ? rest + modulus : rest;
}

class TSprite {
 public:
  TSprite() = default;
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;
  // Frees the children, the newest first.
  virtual ~TSprite();

  template <class TChild>
  TChild& AddChild() {
    auto child = std::make_unique<TChild>();
    TChild& added = *child;
    Adopt(std::move(child));
    return added;
  }

  void Move(int moveCount);
  virtual void Draw();
  // The sprite and its children stay in the tree until the engine's next Dead().
  void Kill();

  int Count() const { return static_cast<int>(FChildren.size()); }
  TSprite& Items(int index) const;

  double WorldX() const { return X + (FParent ? FParent->WorldX() : 0); }
  double WorldY() const { return Y + (FParent ? FParent->WorldY() : 0); }
  int Z() const { return FZ; }
  void SetZ(int value);

  virtual TRect GetBoundsRect() const;
  // Refines an overlap of the bounds that the caller has already found.
  virtual bool TestCollision(const TSprite& /*other*/) const { return true; }

  bool Collidable = true;
  bool Movable = true;
  bool Visible = true;
  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;

 protected:
  virtual void DoDraw() {}
  virtual void DoMove(int /*moveCount*/) {}

  // The root of the tree; null for the root itself.
  TSpriteEngine* Engine() const { return FEngine; }

 protected:
  void FreeChildren();

 private:
  friend class TSpriteEngine;

  void Adopt(std::unique_ptr<TSprite> child);
  std::unique_ptr<TSprite> Release(TSprite& child);
  void InsertByZ(TSprite& child);

  TSpriteEngine* FEngine = nullptr;
  TSprite* FParent = nullptr;
  std::vector<std::unique_ptr<TSprite>> FChildren;
  std::vector<TSprite*> FDrawList;
  int FZ = 0;
};

class TSpriteEngine : public TSprite {
 public:
  TSpriteEngine() = default;
  TSpriteEngine(const TSpriteEngine&) = delete;
  TSpriteEngine& operator=(const TSpriteEngine&) = delete;
  ~TSpriteEngine() override;

  // Frees the sprites killed since the last call.
  void Dead();
  void Draw() override;
  void SetSurface(tarnvik::TDirectDrawSurface* surface);

  tarnvik::TDirectDrawSurface* Surface() const { return FSurface; }
  const TRect& SurfaceRect() const { return FSurfaceRect; }
  int AllCount() const { return FAllCount; }
  int DrawCount() const { return FDrawCount; }

 private:
  friend class TSprite;

  tarnvik::TDirectDrawSurface* FSurface = nullptr;
  TRect FSurfaceRect{};
  std::vector<TSprite*> FDeadList;
  int FAllCount = 0;
  int FDrawCount = 0;
};

}  // namespace karto
