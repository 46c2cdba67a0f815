#include "editor/sprites/sprite.h"

#include <algorithm>

#include "base/format.h"
#include "base/rounding.h"
#include "platform/graphics/surface.h"

namespace karto {

using tarnvik::Trunc;

void TSprite::Adopt(std::unique_ptr<TSprite> child) {
  child->FParent = this;
  child->FEngine = FEngine ? FEngine : dynamic_cast<TSpriteEngine*>(this);
  if (child->FEngine) ++child->FEngine->FAllCount;
  InsertByZ(*child);
  FChildren.push_back(std::move(child));
}

TSprite::~TSprite() {
  FreeChildren();
  if (FParent && FEngine) {
    --FEngine->FAllCount;
    std::erase(FEngine->FDeadList, this);
  }
}

void TSprite::FreeChildren() {
  while (!FChildren.empty()) Release(*FChildren.back()).reset();
}

std::unique_ptr<TSprite> TSprite::Release(TSprite& child) {
  const auto owner =
      std::ranges::find_if(FChildren, [&child](const auto& owned) { return owned.get() == &child; });
  std::unique_ptr<TSprite> released = std::move(*owner);
  FChildren.erase(owner);
  std::erase(FDrawList, &child);
  return released;
}

void TSprite::Kill() {
  if (FParent && FEngine && std::ranges::find(FEngine->FDeadList, this) == FEngine->FDeadList.end())
    FEngine->FDeadList.push_back(this);
}

void TSprite::InsertByZ(TSprite& child) {
  FDrawList.insert(std::ranges::lower_bound(FDrawList, child.FZ, {}, &TSprite::FZ), &child);
}

void TSprite::SetZ(int value) {
  if (value == FZ) return;
  FZ = value;
  if (FParent) {
    std::erase(FParent->FDrawList, this);
    FParent->InsertByZ(*this);
  }
}

TSprite& TSprite::Items(int index) const {
  if (index < 0 || index >= Count())
    throw ESpriteError(tarnvik::Format("Index of the list exceeds the range. (%d)", index));
  return *FChildren[index];
}

void TSprite::Move(int moveCount) {
  if (!Movable) return;
  DoMove(moveCount);
  for (int i = 0, count = Count(); i < count; ++i) FChildren[i]->Move(moveCount);
}

void TSprite::Draw() {
  if (!Visible) return;
  if (FEngine && RectOverlaps(GetBoundsRect(), FEngine->SurfaceRect())) {
    DoDraw();
    ++FEngine->FDrawCount;
  }
  for (TSprite* child : FDrawList) child->Draw();
}

TRect TSprite::GetBoundsRect() const {
  const int left = Trunc(WorldX());
  const int top = Trunc(WorldY());
  return {left, top, left + Width, top + Height};
}

// The tree goes first, while the list that its sprites leave on their way out still exists.
TSpriteEngine::~TSpriteEngine() {
  FreeChildren();
}

void TSpriteEngine::Dead() {
  while (!FDeadList.empty()) {
    TSprite& sprite = *FDeadList.back();
    sprite.FParent->Release(sprite).reset();
  }
}

void TSpriteEngine::Draw() {
  FDrawCount = 0;
  if (FSurface) TSprite::Draw();
}

void TSpriteEngine::SetSurface(tarnvik::TDirectDrawSurface* surface) {
  FSurface = surface;
  if (!surface) return;
  Width = surface->Width();
  Height = surface->Height();
  FSurfaceRect = {0, 0, Width, Height};
}

}  // namespace karto
