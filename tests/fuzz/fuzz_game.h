// A whole game without a window for the fuzz targets: its data folder is the scratch folder, its surface lies
// in memory, and a fixed script plays both players, so that one input always gives the same game.
#pragma once

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "game/game.h"

namespace tarnvik::fuzz {

class TFuzzShell : public TGameShell {
 public:
  void Flip(std::span<const TRect>) override {}
  int FrameRate() const override { return 200; }
  void Sleep(std::chrono::milliseconds) override {}
  std::uint64_t NewSeed() override { return ++FSeed; }
  // A damaged picture or file is told to the player; that is no fault of the game.
  void ShowError(const std::exception_ptr&) override {}
  std::string AskName(int, const std::string& current) override { return current; }

 private:
  std::uint64_t FSeed = 0;
};

class TFuzzGame {
 public:
  static constexpr int TurnTime = 100;  // real milliseconds: a few steps and one frame

  explicit TFuzzGame(const TOptionData& options = {}) : Game(gmLocal, Shell, ScratchFolder(), options) {
    Game.World.Engine.SetSurface(&Surface);
  }

  // `time` real milliseconds with nobody at the controls.
  void Run(int time) {
    for (int passed = 0; passed < time; passed += TurnTime) Game.Loop.Turn(TurnTime);
  }

  // As Run, while both players steer and shoot in a fixed pattern, so that tanks meet walls, water and
  // enemies, and a player who has lost his lives joins again.
  void Play(int time) {
    static constexpr TInputState Directions[] = {TInputState::Up, TInputState::Left, TInputState::Down,
                                                 TInputState::Right};
    for (int passed = 0, turn = 0; passed < time; passed += TurnTime, ++turn) {
      Game.Options.Input1.States = {Directions[turn / 5 % 4], TInputState::Button1};
      Game.Options.Input2.States = {Directions[(turn / 3 + 1) % 4],
                                    turn % 2 == 0 ? TInputState::Button1 : TInputState::Button2};
      Game.Loop.Turn(TurnTime);
    }
    Game.Options.Input1.States = Game.Options.Input2.States = {};
  }

  // From the title screen, where both players join, into the stage intro and on into play.
  void StartGame() {
    Game.Screens.SetScreen(gsTitle);
    Run(TurnTime);
    Play(4000);
  }

  TDirectDrawSurface Surface{ScreenWidth, ScreenHeight};
  TFuzzShell Shell;
  TGame Game;
};

}  // namespace tarnvik::fuzz
