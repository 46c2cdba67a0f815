#include "engine/sprite.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/rounding.h"
#include "engine/sprite_engine.h"

namespace tarnvik {

TSprite::TSprite(TSprite* parent) : FParent(parent) {
  if (!parent) return;
  parent->FChildren.push_back(this);
  parent->InsertByZ(this);
  FEngine = parent->FEngine ? parent->FEngine : dynamic_cast<TSpriteEngine*>(parent);
}

TSprite::~TSprite() {
  if (FPresence) *FPresence = false;
  Clear();
  if (!FParent) return;
  std::erase(FParent->FChildren, this);
  std::erase(FParent->FDrawList, this);
  if (FIsDead) {
    for (auto& list : FEngine->FDeadLists) std::erase(list, this);
  }
}

void TSprite::Clear() {
  while (!FOwned.empty()) Free(FOwned.back().get());
}

void TSprite::Free(TSprite* child) {
  const auto owner =
      std::find_if(FOwned.begin(), FOwned.end(), [child](const auto& owned) { return owned.get() == child; });
  if (owner == FOwned.end()) return;
  // The list is whole again before the child's destructor runs.
  const std::unique_ptr<TSprite> freed = std::move(*owner);
  FOwned.erase(owner);
}

const std::shared_ptr<bool>& TSprite::Presence() {
  if (!FPresence) FPresence = std::make_shared<bool>(true);
  return FPresence;
}

TSprite& TSprite::Items(int index) const {
  if (FChildren.empty()) throw ESpriteError(Format("Index of the list exceeds the range. (%d)", index));
  return *FChildren.at(index);
}

TSprite& TSprite::DrawItems(int index) const {
  if (FDrawList.empty()) throw ESpriteError(Format("Index of the draw list exceeds the range. (%d)", index));
  return *FDrawList.at(index);
}

void TSprite::InsertByZ(TSprite* child) {
  const auto lower = [child](const TSprite* sibling) { return sibling->FZ < child->FZ; };
  FDrawList.insert(std::partition_point(FDrawList.begin(), FDrawList.end(), lower), child);
}

void TSprite::SetZ(int value) {
  if (value == FZ) return;
  FZ = value;
  if (!FParent) return;
  std::erase(FParent->FDrawList, this);
  FParent->InsertByZ(this);
}

TRect TSprite::GetBoundsRect() const {
  return Bounds(Trunc(WorldX()), Trunc(WorldY()), Width, Height);
}

// The walks below index their lists, with the count taken first: a sprite may add siblings while it is
// visited.

void TSprite::Move(int moveCount) {
  if (!Movable || FIsDead) return;
  DoMove(moveCount);
  for (int i = 0, count = Count(); i < count; ++i) FChildren[i]->Move(moveCount);
}

void TSprite::Draw() {
  if (!Visible) return;
  if (FEngine && RectOverlaps(GetBoundsRect(), FEngine->FSurfaceRect)) {
    DoDraw();
    ++FEngine->FDrawCount;
  }
  for (int i = 0, count = Count(); i < count; ++i) FDrawList[i]->Draw();
}

int TSprite::Collision() {
  if (!FEngine || FIsDead || !Collidable) return 0;
  FEngine->FCollisionCount = 0;
  FEngine->FCollisionDone = false;
  FEngine->FCollisionRect = GetBoundsRect();
  FEngine->FCollisionSprite = this;
  for (int i = 0, count = FEngine->Count(); i < count; ++i) FEngine->FChildren[i]->VisitForCollision();
  return FEngine->FCollisionCount;
}

void TSprite::VisitForCollision() {
  if (!Collidable || FIsDead) return;
  TSpriteEngine& engine = *FEngine;
  TSprite& collider = *engine.FCollisionSprite;
  if (this != &collider && RectOverlaps(GetBoundsRect(), engine.FCollisionRect) &&
      collider.TestCollision(*this) && TestCollision(collider)) {
    ++engine.FCollisionCount;
    collider.DoCollision(*this, engine.FCollisionDone);
    if (!collider.Collidable || collider.FIsDead) engine.FCollisionDone = true;
  }
  if (engine.FCollisionDone) return;
  for (int i = 0, count = Count(); i < count; ++i) FChildren[i]->VisitForCollision();
}

void TSprite::Dead() {
  if (!FEngine || FIsDead) return;
  FIsDead = true;
  Visible = false;
  FEngine->FDeadLists.front().push_back(this);
}

int TSprite::UpdatePageState(TSpriteEngine& engine, bool shown) try {
  TSpriteDrawState state{GetDrawRect()};
  // Draw passes over a sprite whose bounds miss the surface, however far its paint would have reached.
  shown = shown && RectOverlaps(GetBoundsRect(), engine.SurfaceRect());
  if (shown) {
    state = {state.Rect, Alpha, Angle, GetDrawFrame(), Width, Height, FZ, GetDrawLook(), true};
    // A sprite changes its place in the paint order with each of its ancestors.
    for (const TSprite* above = FParent; above; above = above->FParent)
      state.Look = state.Look * 31 + above->FZ;
  }
  TSpriteDrawState& painted = PageState[engine.DrawPage];
  NeedRedraw = state != painted;
  if (!NeedRedraw) return -1;
  const int index = engine.DrawRects.Add(painted.Rect);
  // Whatever lies above the new place must be painted over the sprite again.
  if (shown) engine.DrawRects.Add(state.Rect);
  painted = state;
  return index;
} catch (const std::exception&) {
  NeedRedraw = false;
  return -1;
}

void TSprite::UpdatePageStates(TSpriteEngine& engine, bool parentShown) {
  const bool shown = parentShown && Visible && !FIsDead;
  UpdatePageState(engine, shown);
  for (TSprite* child : FChildren) child->UpdatePageStates(engine, shown);
}

int TSprite::MarkIfOverlaps(TSpriteEngine& engine, const TRect& rect) {
  const TRect& painted = PageState[engine.DrawPage].Rect;
  if (!RectOverlaps(rect, painted)) return -1;
  NeedRedraw = true;
  return engine.DrawRects.Add(painted);
}

void TSprite::CollectClean(std::vector<TSprite*>& list, int page) {
  // A sprite under a hidden parent paints nothing, so a dirty rectangle must not spread through it.
  if (!NeedRedraw && PageState[page].Shown && DirtyFollow) list.push_back(this);
  for (TSprite* child : FChildren) child->CollectClean(list, page);
}

bool SameSide(const TSprite& a, const TSprite& b) {
  return (a.Side > ComputerSide && b.Side > ComputerSide) ||
         (a.Side == ComputerSide && b.Side == ComputerSide);
}

double PointDistance(TPoint a, TPoint b) {
  const double dx = a.X - b.X;
  const double dy = a.Y - b.Y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace tarnvik
