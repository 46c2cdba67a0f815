// How far a player without a tank can still score: the most that its shots, blasts, fires and mines left in
// the field could add, with its open run of hits and combo, however the battle goes from here. It is a
// bound from the scoring rules, never below what the field can really give, so that a stage waits for a
// life only while one can still come.
#pragma once

#include <cstdint>

namespace tarnvik {

class TWorld;

// Counts every enemy on the field, and every one that can still come in while the stage runs on, as killed
// by the strongest hit that the player's arms can deal, with every hit on the way in one run and every kill
// in one combo. While another player still has lives the stage may run for ever, and there is no bound.
std::int64_t ScoreStillInReach(const TWorld& world, int player);

}  // namespace tarnvik
