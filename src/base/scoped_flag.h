// Holds a flag up until the scope is left, by whichever path.
#pragma once

#include <utility>

namespace tarnvik {

class TScopedFlag {
 public:
  explicit TScopedFlag(bool& flag) : FFlag(flag), FBefore(std::exchange(flag, true)) {}
  ~TScopedFlag() { FFlag = FBefore; }
  TScopedFlag(const TScopedFlag&) = delete;
  TScopedFlag& operator=(const TScopedFlag&) = delete;

 private:
  bool& FFlag;
  bool FBefore;
};

}  // namespace tarnvik
