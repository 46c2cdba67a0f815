// The equipment that a new tank starts with.
#pragma once

#include <string_view>

#include "world/state/difficulty.h"

namespace tarnvik {

class TEnemyTank;
class TRandom;
class TTankSprite;

void OutfitEnemy(TEnemyTank& tank, int kind, const TDifficultyParams& difficulty, TRandom& random);

// By difficulty level; two player names get more, and so does a player who joins with a credit.
void OutfitPlayer(TTankSprite& tank, int level, std::string_view name, bool joinBonus);

}  // namespace tarnvik
