// A seeded stand-in for a player at the screen: it sees its own tank, the enemy tanks and the walls as they
// are drawn, and answers with the buttons that a player holds. It joins with a credit, hurries the screens
// between stages now and then, and can walk away from the game.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/screens/screen_sequence.h"
#include "platform/input/dx_input.h"
#include "soak/shot_path.h"
#include "world/directions.h"
#include "world/map/grid.h"

namespace tarnvik {

class TTankSprite;
class TWorld;

// The two cells that a tank on `block` meets first when it drives toward `heading`.
std::array<TPoint, 2> FrontCells(TPoint block, TDirection heading);

class TSoakBot {
 public:
  TSoakBot(int player, std::uint64_t seed) : FPlayer(player), FRandom(seed) {}

  // The buttons held until the next call. `player` is the number that the world gives this bot's player.
  TInputStates Decide(TWorld& world, TGameScreen screen, int player);
  TInputStates Decide(TWorld& world, TGameScreen screen) { return Decide(world, screen, FPlayer); }

  // Ends the game from now on, as somebody who is leaving: shoots at the own flag, takes no further credit
  // and leaves the screens between stages alone; a return plays on.
  bool Away = false;
  // For a stage that has gone quiet: fires the special weapon whenever the gun is ready, to use up shots kept
  // for a line that never comes, and drives onto a strong enemy mine to be thrown over the walls.
  bool Spend = false;
  // What the bot was about at its last turn on the battlefield, to tell where it is stuck.
  const std::string& Intent() const { return FIntent; }

 private:
  // Where the bot should drive or face to shoot: toward the nearest firing spot, or what to do on one.
  // Where no shot can meet an enemy where it stands, the bot waits where one meets it after its next move:
  // an enemy walled in where no shot reaches now and then steps out into a line of fire.
  struct TAim {
    TDirection Way;
    bool OnSpot;
    bool Face;   // else it drives across the spot, shooting as it turns
    bool Later;  // the spot is for where an enemy may stand next
  };

  TInputStates Battle(TWorld& world, const TTankSprite& own);
  // `targets` are what to shoot at now, `enemies` those whose next places may be waited for.
  std::optional<TAim> TowardFiringSpot(TWorld& world, const std::vector<TShotTarget>& targets,
                                       const std::vector<const TTankSprite*>& enemies,
                                       const TTankSprite& own);
  TInputStates Pulse(int period);
  int Draw(int count) { return static_cast<int>(FRandom() % static_cast<std::uint64_t>(count)); }

  int FPlayer;
  std::mt19937_64 FRandom;
  int FTurn = 0;
  double FLastX = -1;
  double FLastY = -1;
  int FStillTurns = 0;
  bool FWaiting = false;
  std::string FIntent;
  // The firing spots where enemies stand and where they may stand next, worked out now and then.
  std::array<TGrid<int>, 2> FSpots;
  int FSpotsTurn = std::numeric_limits<int>::min() / 2;
  int FWanderTurns = 0;
  TDirection FWander = TDirection::Up;
};

}  // namespace tarnvik
