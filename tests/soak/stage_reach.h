// Whether what is left of a stage can still be beaten, judged by the rules from the walls, the enemies'
// armour and the weapons in the players' hands, for a stage that has gone on long without a kill. Enemies
// may stand walled in where no shot of the players reaches, or behind a front shield that stays turned
// toward every line of fire; such a stage cannot end but by the players' loss.
#pragma once

#include <set>
#include <string>

namespace tarnvik {

class TWorld;

struct TReach {
  bool OutOfReach;
  // Why none can be reached; or which one can and from where, or why the check cannot tell.
  std::string Why;
};

// `still` holds the identifiers of the enemies that have been seen standing on the same cell, facing the same
// way, for a long while: they hold their facing as a smart one that brakes for good does.
// `hiddenItems`: a bonus item still lies under a wall, which may raise a player's gun to its strongest.
TReach JudgeReach(TWorld& world, const std::set<int>& still = {}, bool hiddenItems = false);

}  // namespace tarnvik
