// Which screen is shown. A switch is only posted, and built later from outside every walk of the sprites.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>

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

  // A client has no screens of its own and ignores this. Within one step of the game only the first switch
  // asked for counts.
  void SetScreen(TGameScreen screen);
  // Builds the posted screens in order; the one already shown is not built again.
  void BuildPosted();

 private:
  void Build(TGameScreen screen);

  TGame& FGame;
  TGameScreen FCurrentScreen = gsNone;
  bool FSwitching = false;
  std::deque<TGameScreen> FPosted;
  std::optional<int> FStepOfLastPost;  // none when it was asked for between steps
};

}  // namespace tarnvik
