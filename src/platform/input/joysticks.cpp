#include "platform/input/joysticks.h"

#include <SDL.h>

#include <algorithm>
#include <array>

namespace tarnvik {

namespace {

constexpr SDL_JoystickID FreeNumber = -1;
constexpr int DeadZone = SDL_JOYSTICK_AXIS_MAX / 2;

struct TDirectionSource {
  TInputState State;
  int Axis;
  int Sign;
  int HatBit;
};

constexpr std::array<TDirectionSource, 4> DirectionSources{{
    {TInputState::Up, 1, -1, SDL_HAT_UP},
    {TInputState::Down, 1, 1, SDL_HAT_DOWN},
    {TInputState::Left, 0, -1, SDL_HAT_LEFT},
    {TInputState::Right, 0, 1, SDL_HAT_RIGHT},
}};

TInputStates StatesOf(SDL_Joystick* joystick) {
  TInputStates states;
  const int hat = SDL_JoystickGetHat(joystick, 0);
  for (const TDirectionSource& source : DirectionSources) {
    if (SDL_JoystickGetAxis(joystick, source.Axis) * source.Sign > DeadZone || (hat & source.HatBit) != 0) {
      states.Include(source.State);
    }
  }
  if (SDL_JoystickGetButton(joystick, 0) != 0) {
    states.Include(TInputState::Button1);
  }
  if (SDL_JoystickGetButton(joystick, 1) != 0) {
    states.Include(TInputState::Button2);
  }
  return states;
}

}  // namespace

TJoysticks::TJoysticks() {
  // SDL would otherwise swallow Ctrl+C, and ignore joysticks because no window of its own has
  // the focus.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  FAvailable = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  if (FAvailable) {
    SDL_JoystickEventState(SDL_IGNORE);  // nobody empties SDL's event queue
  }
}

TJoysticks::~TJoysticks() {
  for (const SDL_JoystickID instance : FInstances) {
    if (instance != FreeNumber) {
      SDL_JoystickClose(SDL_JoystickFromInstanceID(instance));
    }
  }
  if (FAvailable) {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
}

TInputStates TJoysticks::Read(int id) {
  if (!FAvailable) {
    return {};
  }
  SDL_JoystickUpdate();
  CloseUnplugged();
  OpenNew();
  if (id < 1 || id > static_cast<int>(FInstances.size())) {
    return {};
  }
  const SDL_JoystickID instance = FInstances[static_cast<std::size_t>(id - 1)];
  return instance == FreeNumber ? TInputStates{} : StatesOf(SDL_JoystickFromInstanceID(instance));
}

void TJoysticks::CloseUnplugged() {
  for (SDL_JoystickID& instance : FInstances) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instance);
    if (joystick != nullptr && SDL_JoystickGetAttached(joystick) == SDL_FALSE) {
      SDL_JoystickClose(joystick);
      instance = FreeNumber;
    }
  }
}

void TJoysticks::OpenNew() {
  for (int device = 0; device < SDL_NumJoysticks(); ++device) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(device);
    const bool known = std::find(FInstances.begin(), FInstances.end(), instance) != FInstances.end();
    if (known || SDL_JoystickOpen(device) == nullptr) {
      continue;
    }
    const auto number = std::find(FInstances.begin(), FInstances.end(), FreeNumber);
    if (number == FInstances.end()) {
      FInstances.push_back(instance);
    } else {
      *number = instance;
    }
  }
}

}  // namespace tarnvik
