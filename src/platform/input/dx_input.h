// One player's controls: which keys and which joystick steer, and what is held right now.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace tarnvik {

enum class TInputState : std::uint8_t { Up, Down, Left, Right, Button1, Button2 };
inline constexpr std::size_t InputStateCount = 6;

// A set of input states; bit i of Bits() stands for state i.
class TInputStates {
 public:
  constexpr TInputStates() = default;
  constexpr TInputStates(std::initializer_list<TInputState> states) {
    for (const TInputState state : states) {
      Include(state);
    }
  }

  // Bits beyond the six states are dropped.
  static constexpr TInputStates FromBits(unsigned bits) {
    TInputStates states;
    states.FBits = static_cast<std::uint8_t>(bits & ((1U << InputStateCount) - 1));
    return states;
  }

  constexpr std::uint8_t Bits() const { return FBits; }
  constexpr bool Has(TInputState state) const { return (FBits & Bit(state)) != 0; }
  constexpr void Include(TInputState state) { FBits |= Bit(state); }
  constexpr bool operator==(const TInputStates&) const = default;

 private:
  static constexpr std::uint8_t Bit(TInputState state) {
    return static_cast<std::uint8_t>(1U << static_cast<unsigned>(state));
  }

  std::uint8_t FBits = 0;
};

// Where inputs read from: TSystemInput in a window, anything else in a test.
class TInputDevices {
 public:
  virtual ~TInputDevices() = default;
  virtual bool KeyDown(int virtualKey) const = 0;
  // Joysticks count from 1; a number that no joystick has is idle.
  virtual TInputStates ReadJoystick(int id) = 0;
};

// Up to three virtual-key codes for one state; 0 is no key.
using TKeyAssign = std::array<int, 3>;

struct TKeyboard {
  bool Enabled = true;
  std::array<TKeyAssign, InputStateCount> Assigns{};  // in the order of TInputState
};

struct TJoystick {
  bool Enabled = false;
  int ID = 0;
};

class TDXInput {
 public:
  TKeyboard Keyboard;
  TJoystick Joystick;
  bool UseDirectInput = true;  // only kept for the settings: both values read the same devices
  TInputStates States;
  TInputDevices* Devices = nullptr;  // not owned

  // Reads the devices into States. Without devices States stays as it was set.
  void Update();
};

// The controls of player 1 or 2 before any settings are read.
TDXInput DefaultInput(int player);

}  // namespace tarnvik
