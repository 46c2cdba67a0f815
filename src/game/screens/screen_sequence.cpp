#include "game/screens/screen_sequence.h"

#include "base/scoped_flag.h"
#include "game/game.h"
#include "game/screens/attract_screens.h"
#include "game/screens/stage_screens.h"
#include "game/screens/tally_screen.h"

namespace tarnvik {

void TScreenSequence::SetScreen(TGameScreen screen) {
  if (FGame.Mode == gmClient) return;
  // A step reads the players' buttons before the screen's own animation can end, so a press in the step in
  // which the high scores run out still reaches the title, and a join the stage. Switches asked for between
  // steps (a new game's first screen, then a resumed game's stage) each count, the last one shown.
  const std::optional<int> step = FGame.Loop.RunningStep();
  if (step && step == FStepOfLastPost) return;
  FStepOfLastPost = step;
  FPosted.push_back(screen);
}

void TScreenSequence::BuildPosted() {
  constexpr int DefaultSpawnTime = 2000;
  while (!FPosted.empty()) {
    const TGameScreen screen = FPosted.front();
    FPosted.pop_front();
    if (screen == FCurrentScreen) continue;
    const TScopedFlag switching(FSwitching);
    FGame.Loop.DropStepBalance();
    FGame.Rules.Restart(DefaultSpawnTime);
    Build(screen);
    FCurrentScreen = screen;
  }
}

void TScreenSequence::Build(TGameScreen screen) {
  switch (screen) {
    case gsNone:
      return;
    case gsDemo:
      return ShowDemo(FGame);
    case gsTitle:
      return ShowTitle(FGame);
    case gsHiscore:
      return ShowHiscore(FGame);
    case gsStageIn:
      return ShowStageIn(FGame);
    case gsPlay:
      return StartPlay(FGame);
    case gsStageResult:
      return ShowStageResult(FGame);
    case gsStageScore:
      return ShowStageScore(FGame);
    case gsGameOver:
      return ShowGameOver(FGame);
  }
}

}  // namespace tarnvik
