// The undo list. Undo and redo exchange the present state with a snapshot, so one entry serves
// both directions.
#pragma once

#include <deque>

#include "stage/stage_data.h"

namespace karto {

class THistory {
 public:
  static constexpr int Capacity = 50;

  // Drops whatever could have been redone, and the oldest entry of a full list.
  void Push(const tarnvik::TStageData& snapshot);
  bool Back();
  bool Forward();
  // The snapshot that the next undo brings back; null when there is none.
  tarnvik::TStageData* Current();

  bool CanUndo() const { return FIndex >= 0; }
  bool CanRedo() const { return FIndex < Count() - 1; }
  int Count() const { return static_cast<int>(FItems.size()); }

 private:
  std::deque<tarnvik::TStageData> FItems;
  int FIndex = -1;
};

}  // namespace karto
