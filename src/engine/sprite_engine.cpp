#include "engine/sprite_engine.h"

#include <algorithm>

namespace tarnvik {

void TSpriteEngine::SetSurface(TDirectDrawSurface* value) {
  FSurface = value;
  if (!value) return;
  FSurfaceRect = value->ClientRect();
  Width = FSurfaceRect.Width();
  Height = FSurfaceRect.Height();
}

void TSpriteEngine::Dead() {
  std::vector<TSprite*>& oldest = FDeadLists.back();
  while (!oldest.empty()) {
    TSprite* sprite = oldest.back();
    oldest.pop_back();
    sprite->Parent()->Free(sprite);
  }
  std::rotate(FDeadLists.begin(), FDeadLists.end() - 1, FDeadLists.end());
}

void TSpriteEngine::PrepareDraw() {
  UpdatePageStates(*this, true);
  PropagateDirty();
}

void TSpriteEngine::PropagateDirty() {
  FClean.clear();
  CollectClean(FClean, DrawPage);
  for (int i = DrawRects.Count() - 1; i >= 0; --i) {
    const TRect dirty = DrawRects.GetRect(i);
    for (auto j = std::ssize(FClean) - 1; j >= 0; --j) {
      const bool added = FClean[j]->MarkIfOverlaps(*this, dirty) >= 0;
      if (FClean[j]->NeedRedraw) FClean.erase(FClean.begin() + j);
      if (added) {
        // Adding may have merged and reordered the list.
        i = DrawRects.Count();
        break;
      }
    }
  }
}

void TSpriteEngine::Draw() {
  if (!FSurface) return;
  FDrawCount = 0;
  TSprite::Draw();
}

}  // namespace tarnvik
