// The real keyboard and joysticks, as one window sees them.
#pragma once

#include "platform/input/dx_input.h"

#include <memory>

class QWidget;

namespace tarnvik {

class TJoysticks;

// Keys count while `window` or one of its controls has the focus; losing it releases them all,
// and the joysticks are idle until it is back.
class TSystemInput final : public TInputDevices {
 public:
  explicit TSystemInput(QWidget& window);
  ~TSystemInput() override;
  TSystemInput(const TSystemInput&) = delete;
  TSystemInput& operator=(const TSystemInput&) = delete;

  bool KeyDown(int virtualKey) const override;
  TInputStates ReadJoystick(int id) override;

 private:
  class TKeyWatcher;

  std::unique_ptr<TKeyWatcher> FKeys;
  std::unique_ptr<TJoysticks> FJoysticks;
};

}  // namespace tarnvik
