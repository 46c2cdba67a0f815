#include "engine/draw_rect.h"

#include <algorithm>
#include <stdexcept>

namespace tarnvik {

TMergeKind RectMergeKind(const TRect& added, const TRect& existing) {
  const auto within = [](int edge, int low, int high) { return low <= edge && edge <= high; };
  if (RectInside(existing, added)) return TMergeKind::Swallow;
  if (added.Left == existing.Left && added.Right == existing.Right) {
    if (within(existing.Top, added.Top, added.Bottom)) return TMergeKind::GrowDown;
    if (within(existing.Bottom, added.Top, added.Bottom)) return TMergeKind::GrowUp;
  } else if (added.Top == existing.Top && added.Bottom == existing.Bottom) {
    if (within(existing.Left, added.Left, added.Right)) return TMergeKind::GrowRight;
    if (within(existing.Right, added.Left, added.Right)) return TMergeKind::GrowLeft;
  }
  return TMergeKind::None;
}

int TDrawRect::Add(const TRect& rect) {
  if (rect.Empty() || !RectOverlaps(rect, Bounds)) return -1;
  TRect added = RectIntersection(Bounds, rect);
  if (std::any_of(FRects.rbegin(), FRects.rend(),
                  [&](const TRect& entry) { return RectInside(added, entry); })) {
    return -1;
  }
  MergeEdges(added);
  if (added.Area() >= MinMergeArea) MergeBoxes(added);

  int index = Count();
  while (index > 0 && FRects[index - 1].Area() > added.Area()) --index;
  FRects.insert(FRects.begin() + index, added);
  return index;
}

void TDrawRect::Delete(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("No such dirty rectangle");
  FRects.erase(FRects.begin() + index);
}

void TDrawRect::MergeEdges(TRect& added) {
  for (int index = 0; index < Count();) {
    if (RectMergeKind(added, FRects[index]) == TMergeKind::None) {
      ++index;
    } else {
      added = RectUnion(added, FRects[index]);
      Delete(index);
    }
  }
}

void TDrawRect::MergeBoxes(TRect& added) {
  for (int index = Count() - 1; index >= 0 && FRects[index].Area() >= MinMergeArea; --index) {
    const TRect entry = FRects[index];
    if (!RectOverlaps(added, entry)) continue;
    const TRect box = RectUnion(added, entry);
    if (box.Area() < added.Area() + entry.Area()) {
      added = box;
      Delete(index);
    }
  }
}

}  // namespace tarnvik
