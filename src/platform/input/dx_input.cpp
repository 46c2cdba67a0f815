#include "platform/input/dx_input.h"

#include "platform/input/virtual_keys.h"

namespace tarnvik {

void TDXInput::Update() {
  if (Devices == nullptr) {
    return;
  }
  States = Joystick.Enabled ? Devices->ReadJoystick(Joystick.ID) : TInputStates{};
  if (!Keyboard.Enabled) {
    return;
  }
  for (std::size_t state = 0; state < InputStateCount; ++state) {
    for (const int key : Keyboard.Assigns[state]) {
      if (key != vk::None && Devices->KeyDown(key)) {
        States.Include(static_cast<TInputState>(state));
      }
    }
  }
}

TDXInput DefaultInput(int player) {
  using TKeys = std::array<int, InputStateCount>;
  const TKeys keys = player == 1 ? TKeys{'W', 'S', 'A', 'D', 'U', 'I'}
                                 : TKeys{vk::Up, vk::Down, vk::Left, vk::Right, vk::NumPad4, vk::NumPad5};
  TDXInput input;
  for (std::size_t state = 0; state < InputStateCount; ++state) {
    input.Keyboard.Assigns[state][0] = keys[state];
  }
  input.Joystick.ID = player;
  return input;
}

}  // namespace tarnvik
