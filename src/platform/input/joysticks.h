// The attached joysticks, numbered from 1 in the order in which they appeared.
#pragma once

#include "platform/input/dx_input.h"

#include <cstdint>
#include <vector>

namespace tarnvik {

// Unplugging one leaves its number free for the next that is plugged in; the others keep theirs,
// so that no player suddenly steers the other's tank.
class TJoysticks {
 public:
  TJoysticks();
  ~TJoysticks();
  TJoysticks(const TJoysticks&) = delete;
  TJoysticks& operator=(const TJoysticks&) = delete;

  TInputStates Read(int id);

 private:
  void CloseUnplugged();
  void OpenNew();

  std::vector<std::int32_t> FInstances;  // the library's identity of each number's device
  bool FAvailable = false;
};

}  // namespace tarnvik
