// The tally after a stage: a panel of kills for each player, the reward, and the way on to the next stage.
#pragma once

namespace tarnvik {

class TGame;

enum class TReward { None, Normal, Triple };

// For a won stage: beating a partner who played triples the reward, and falling behind loses it.
TReward RewardFor(int total, int partnerTotal, bool partnerPlayed);

void ShowStageScore(TGame& game);

}  // namespace tarnvik
