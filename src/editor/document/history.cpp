#include "editor/document/history.h"

namespace karto {

void THistory::Push(const tarnvik::TStageData& snapshot) {
  while (CanRedo()) FItems.pop_back();
  FItems.push_back(snapshot);
  if (Count() > Capacity) FItems.pop_front();
  FIndex = Count() - 1;
}

bool THistory::Back() {
  if (!CanUndo()) return false;
  --FIndex;
  return true;
}

bool THistory::Forward() {
  if (!CanRedo()) return false;
  ++FIndex;
  return true;
}

tarnvik::TStageData* THistory::Current() {
  return CanUndo() ? &FItems[FIndex] : nullptr;
}

}  // namespace karto
