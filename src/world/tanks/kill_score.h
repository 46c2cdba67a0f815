// A player's reward for destroying a tank: the combo, the points and the text that floats up.
#pragma once

namespace tarnvik {

class TTankSprite;

void ScoreKill(const TTankSprite& victim, int damage, int player);

}  // namespace tarnvik
