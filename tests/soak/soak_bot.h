// A seeded stand-in for a player at the screen: it sees its own tank, the enemy tanks and the walls as they
// are drawn, and answers with the buttons that a player holds. It joins with a credit, hurries the screens
// between stages now and then, and can walk away from the game.
#pragma once

#include <cstdint>
#include <random>

#include "game/screens/screen_sequence.h"
#include "platform/input/dx_input.h"
#include "world/directions.h"

namespace tarnvik {

class TTankSprite;
class TWorld;

class TSoakBot {
 public:
  TSoakBot(int player, std::uint64_t seed) : FPlayer(player), FRandom(seed) {}

  // The buttons held until the next call. `player` is the number that the world gives this bot's player.
  TInputStates Decide(TWorld& world, TGameScreen screen, int player);
  TInputStates Decide(TWorld& world, TGameScreen screen) { return Decide(world, screen, FPlayer); }

  // Ends the game from now on, as somebody who is leaving: shoots at the own flag, takes no further credit
  // and leaves the screens between stages alone; a return plays on.
  bool Away = false;

 private:
  TInputStates Battle(TWorld& world, const TTankSprite& own);
  TInputStates Pulse(int period);
  int Draw(int count) { return static_cast<int>(FRandom() % static_cast<std::uint64_t>(count)); }

  int FPlayer;
  std::mt19937_64 FRandom;
  int FTurn = 0;
  double FLastX = -1;
  double FLastY = -1;
  int FStillTurns = 0;
  int FWanderTurns = 0;
  TDirection FWander = TDirection::Up;
};

}  // namespace tarnvik
