// Turns real time into fixed steps of the game and draws one frame after them.
#pragma once

#include <optional>
#include <vector>

#include "base/rect.h"

namespace tarnvik {

class TDirectDrawSurface;
class TGame;

inline constexpr int StepTime = 20;  // game milliseconds

class TMainLoop {
 public:
  explicit TMainLoop(TGame& game) : FGame(game) {}

  // One call of the timer, `elapsed` real milliseconds after the last. Screens that were asked for since then
  // are built first, so that none is ever built inside a walk of the sprites.
  void Turn(int elapsed);
  // The steps of a turn without its frame, which the next turn draws. Lets a measurement take the cost of a
  // frame apart from the steps before it.
  void RunSteps(int elapsed);

  int StepCount() const { return FStepCount; }
  // The number of the step that is running, none between steps.
  std::optional<int> RunningStep() const { return FInStep ? std::optional(FStepCount) : std::nullopt; }
  // A new screen starts on a whole step.
  void DropStepBalance() { FStepTime = 0; }

 private:
  // Builds the posted screens and runs the steps; returns the game time that they covered.
  int Advance(int elapsed);
  void Step();
  void ReadInput();
  void DrawFrame();
  void DrawOverlays(TDirectDrawSurface& surface);

  TGame& FGame;
  bool FBusy = false;
  bool FInStep = false;
  int FStepTime = 0;
  int FStepCount = 0;
  std::vector<TRect> FOverlays;  // where texts were written over the last frame
};

}  // namespace tarnvik
