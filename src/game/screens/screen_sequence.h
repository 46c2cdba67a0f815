// Which screen is shown. A switch is only posted, and built later from outside every walk of the sprites.
#pragma once

#include <cstdint>
#include <deque>

namespace tarnvik {

class TGame;

enum TGameScreen : std::uint8_t {
  gsNone,
  gsDemo,
  gsTitle,
  gsHiscore,
  gsStageIn,
  gsPlay,
  gsStageResult,
  gsStageScore,
  gsGameOver
};

class TScreenSequence {
 public:
  explicit TScreenSequence(TGame& game) : FGame(game) {}

  TGameScreen CurrentScreen() const { return FCurrentScreen; }
  bool Switching() const { return FSwitching; }

  // A client has no screens of its own and ignores this.
  void SetScreen(TGameScreen screen);
  // Builds the posted screens in order; the one already shown is not built again.
  void BuildPosted();

 private:
  void Build(TGameScreen screen);

  TGame& FGame;
  TGameScreen FCurrentScreen = gsNone;
  bool FSwitching = false;
  std::deque<TGameScreen> FPosted;
};

}  // namespace tarnvik
