// The screens around a stage: its intro, the start of play, its result, and the end of the game.
#pragma once

namespace tarnvik {

class TGame;

void ShowStageIn(TGame& game);
void StartPlay(TGame& game);
void ShowStageResult(TGame& game);
void ShowGameOver(TGame& game);

}  // namespace tarnvik
