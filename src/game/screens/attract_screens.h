// The three screens that take turns while nobody plays.
#pragma once

namespace tarnvik {

class TGame;

void ShowHiscore(TGame& game);
void ShowDemo(TGame& game);
void ShowTitle(TGame& game);

}  // namespace tarnvik
