// The edge of every event handler: no exception may cross Qt's event loop.
#pragma once

#include <exception>
#include <utility>

namespace tarnvik {

// Leaves a handler without any message, as when the user cancels.
class EAbort : public std::exception {
 public:
  const char* what() const noexcept override { return "Operation aborted"; }
};

// The application's exception display: a message box with the exception's text (UTF-8).
void ShowException(const std::exception_ptr& error) noexcept;

// Runs `action` now and shows whatever it throws.
template <typename TAction>
void RunGuarded(TAction&& action) noexcept {
  std::exception_ptr error;
  try {
    std::forward<TAction>(action)();
  } catch (...) {
    error = std::current_exception();
  }
  if (error) {
    ShowException(error);
  }
}

// A slot for QObject::connect that runs `action` guarded; the signal's arguments are dropped.
template <typename TAction>
auto Guarded(TAction action) {
  return [action = std::move(action)] { RunGuarded(action); };
}

// Raises a std::function event, guarded, if it is assigned.
template <typename TEvent, typename... TArguments>
void RaiseGuarded(const TEvent& event, TArguments... arguments) noexcept {
  if (event) {
    RunGuarded([&] { event(arguments...); });
  }
}

}  // namespace tarnvik
