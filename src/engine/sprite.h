// The base of everything that the game draws: a node of the sprite tree, which moves, collides and paints.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/rect.h"

namespace tarnvik {

class TSpriteEngine;

class ESpriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Sides from 1 up are the players' numbers.
inline constexpr int NeutralSide = -1;
inline constexpr int ComputerSide = 0;

// What a sprite last painted on one back-buffer page.
struct TSpriteDrawState {
  TRect Rect;
  int Alpha = 0;
  int Angle = 0;
  int Frame = -1;
  // A stretched and turned picture changes with its size where its rounded rectangle may not.
  int Width = 0;
  int Height = 0;
  int Z = 0;
  std::size_t Look = 0;
  bool Shown = false;

  friend bool operator==(const TSpriteDrawState&, const TSpriteDrawState&) = default;
};

class TSprite {
 public:
  // Joins the parent's lists at once, so a constructor may already use the tree. A sprite made by Add belongs
  // to its parent; any other must be destroyed before its parent.
  explicit TSprite(TSprite* parent);
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  // Creates a child as T(this, args...). It lives until the third sweep after its Dead, or as long as this
  // sprite.
  template <class T, class... TArgs>
  T& Add(TArgs&&... args) {
    auto child = std::make_unique<T>(this, std::forward<TArgs>(args)...);
    T& added = *child;
    FOwned.push_back(std::move(child));
    return added;
  }
  // Frees every child at once.
  void Clear();

  TSprite* Parent() const { return FParent; }
  // Null for the engine itself and for a sprite outside any engine's tree.
  TSpriteEngine* Engine() const { return FEngine; }
  int Count() const { return static_cast<int>(FChildren.size()); }
  // The children in creation order and in paint order.
  TSprite& Items(int index) const;
  TSprite& DrawItems(int index) const;

  int Z() const { return FZ; }
  // The sprite goes underneath its siblings of the same Z.
  void SetZ(int value);
  double WorldX() const { return FParent ? FParent->WorldX() + X : X; }
  double WorldY() const { return FParent ? FParent->WorldY() + Y : Y; }

  void Move(int moveCount);
  void Draw();
  // Tests this sprite against the whole tree and returns the number of hits.
  int Collision();
  // Hides the sprite at once; the engine frees it later.
  void Dead();
  bool IsDead() const { return FIsDead; }

  virtual TRect GetBoundsRect() const;
  // All that a paint may cover.
  virtual TRect GetDrawRect() const { return GetBoundsRect(); }
  virtual int GetDrawFrame() const { return -1; }
  // A digest of whatever else decides the paint (a picture, a text); the sprite repaints when it changes.
  virtual std::size_t GetDrawLook() const { return 0; }
  virtual void DoCollision(TSprite& /*sprite*/, bool& /*done*/) {}
  virtual void DoDraw() {}
  virtual void DoMove(int /*moveCount*/) {}
  virtual bool TestCollision(TSprite& /*sprite*/) { return true; }

  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
  int Side = NeutralSide;
  int Alpha = 0;
  int Angle = 0;
  bool Collidable = true;
  bool Movable = true;
  bool Visible = true;
  bool NeedRedraw = true;
  // Repaint whenever a dirty rectangle crosses the sprite.
  bool DirtyFollow = false;
  std::array<TSpriteDrawState, 2> PageState;

 private:
  friend class TSpriteEngine;
  template <class T>
  friend class TSpriteRef;

  void InsertByZ(TSprite* child);
  void Free(TSprite* child);
  void VisitForCollision();
  const std::shared_ptr<bool>& Presence();

  int UpdatePageState(TSpriteEngine& engine, bool shown);
  void UpdatePageStates(TSpriteEngine& engine, bool parentShown);
  int MarkIfOverlaps(TSpriteEngine& engine, const TRect& rect);
  void CollectClean(std::vector<TSprite*>& list, int page);

  TSprite* FParent;
  TSpriteEngine* FEngine = nullptr;
  int FZ = 0;
  bool FIsDead = false;
  std::vector<TSprite*> FChildren;
  std::vector<TSprite*> FDrawList;
  std::vector<std::unique_ptr<TSprite>> FOwned;
  std::shared_ptr<bool> FPresence;
};

// A reference to a sprite that turns null when the sprite is freed. A dead sprite is still there until then.
template <class T>
class TSpriteRef {
 public:
  TSpriteRef() = default;
  TSpriteRef(T* sprite)
      : FSprite(sprite), FPresence(sprite ? static_cast<TSprite*>(sprite)->Presence() : nullptr) {}

  T* Get() const { return FPresence && *FPresence ? FSprite : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  T* FSprite = nullptr;
  std::shared_ptr<const bool> FPresence;
};

// All players are on one side, the computer's tanks on the other, and a neutral sprite on nobody's.
bool SameSide(const TSprite& a, const TSprite& b);

double PointDistance(TPoint a, TPoint b);

}  // namespace tarnvik
