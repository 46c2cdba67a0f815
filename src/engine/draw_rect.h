// The screen areas to repaint in this frame, merged as they are added so that the list stays short.
#pragma once

#include <vector>

#include "base/rect.h"

namespace tarnvik {

// How an existing rectangle can be taken into a new one without covering anything else.
enum class TMergeKind { None, GrowDown, GrowUp, GrowRight, GrowLeft, Swallow };

TMergeKind RectMergeKind(const TRect& added, const TRect& existing);

class TDrawRect {
 public:
  // The new entry's index, or -1 when the rectangle is outside Bounds or already covered.
  int Add(const TRect& rect);
  void Delete(int index);
  void Clear() { FRects.clear(); }

  int Count() const { return static_cast<int>(FRects.size()); }
  const TRect& GetRect(int index) const { return FRects.at(index); }
  // Smallest first.
  const std::vector<TRect>& Rects() const { return FRects; }

  TRect Bounds;
  // Only rectangles of at least this area are merged into their bounding box.
  int MinMergeArea = 0;

 private:
  void MergeEdges(TRect& added);
  void MergeBoxes(TRect& added);

  std::vector<TRect> FRects;
};

}  // namespace tarnvik
