// Qt's key events in terms of virtual-key codes and held modifiers.
#pragma once

#include "platform/input/virtual_keys.h"

#include <cstdint>

class QKeyEvent;

namespace tarnvik {

enum class TKeypad : std::uint8_t {
  Apart,       // pad 4 is NumPad4 whatever NumLock says, so that it can be a player's key
  Navigation,  // with NumLock off the pad gives arrows, Home, End, PageUp, ...
};

// vk::None for a key that has no code.
int VirtualKey(const QKeyEvent& event, TKeypad keypad = TKeypad::Apart);

struct TShiftState {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool Mouse = false;  // any mouse button

  bool Any() const { return Shift || Ctrl || Alt || Mouse; }
  bool operator==(const TShiftState&) const = default;
};

// A key of the numeric pad is not a held modifier.
TShiftState ShiftState(const QKeyEvent& event);

}  // namespace tarnvik
