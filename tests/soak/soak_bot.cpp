#include "soak/soak_bot.h"

#include <array>
#include <cmath>
#include <limits>

#include "stage/chips.h"
#include "world/arms/flag_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

// Near enough in line for a shot to meet the other tank.
constexpr int InLine = 10;
// Turns without moving before the bot believes itself stuck, and how long it then drives elsewhere.
constexpr int StuckTurns = 20;
constexpr int ShortestWander = 30;
constexpr int LongestWander = 150;

// The button that drives toward each direction, in the order of TDirection.
constexpr std::array<TInputState, DirectionCount> DriveButtons{TInputState::Up, TInputState::Right,
                                                               TInputState::Down, TInputState::Left};

bool IsLiveEnemy(const TTankSprite& tank) {
  return tank.Side == ComputerSide && !tank.Dying && !tank.IsDead() && tank.HasAppeared();
}

const TTankSprite* NearestEnemy(TWorld& world, const TTankSprite& own) {
  const TTankSprite* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (int i = 0, count = world.GameState.TankCount(); i < count; ++i) {
    const TTankSprite& tank = world.GameState.Tanks(i);
    if (!IsLiveEnemy(tank)) continue;
    const double distance = std::abs(tank.X - own.X) + std::abs(tank.Y - own.Y);
    if (distance < best) {
      best = distance;
      nearest = &tank;
    }
  }
  return nearest;
}

}  // namespace

TInputStates TSoakBot::Decide(TWorld& world, TGameScreen screen, int player) {
  ++FTurn;
  if (Away && screen != gsPlay) return {};
  switch (screen) {
    case gsHiscore:
    case gsDemo:
    case gsTitle:
      return Pulse(6);
    case gsStageIn:
    case gsStageScore:
    case gsGameOver:
      // Somebody impatient now and then, or nobody at all.
      return Draw(40) == 0 ? TInputStates{TInputState::Button1} : TInputStates{};
    case gsPlay: {
      const TTankSprite* own = world.GameState.GetTank(player);
      if (!own || own->Dying || own->IsDead() || !own->HasAppeared())
        return Away ? TInputStates{} : Pulse(10);
      return Battle(world, *own);
    }
    default:
      return {};
  }
}

// Fire held for one call in every `period`, so that each press is a new one.
TInputStates TSoakBot::Pulse(int period) {
  return FTurn % period == 0 ? TInputStates{TInputState::Button1} : TInputStates{};
}

TInputStates TSoakBot::Battle(TWorld& world, const TTankSprite& own) {
  const bool still = own.X == FLastX && own.Y == FLastY;
  FStillTurns = still ? FStillTurns + 1 : 0;
  FLastX = own.X;
  FLastY = own.Y;
  if (FStillTurns > StuckTurns && FWanderTurns == 0) {
    FWanderTurns = ShortestWander + Draw(LongestWander - ShortestWander);
    FWander = ToDirection(Draw(DirectionCount));
    FStillTurns = 0;
  }

  TInputStates states;
  TDirection heading = own.Direction;
  bool aimed = false;
  // One who is leaving gives the stage up: idle tanks may wait for ever where the enemies do not come.
  const TSprite* target = Away ? static_cast<const TSprite*>(world.GameState.Flag) : NearestEnemy(world, own);
  if (FWanderTurns > 0) {
    --FWanderTurns;
    heading = FWander;
  } else if (target) {
    const double dx = target->X - own.X;
    const double dy = target->Y - own.Y;
    if (std::abs(dx) < InLine) {
      heading = dy < 0 ? TDirection::Up : TDirection::Down;
      aimed = true;
    } else if (std::abs(dy) < InLine) {
      heading = dx < 0 ? TDirection::Left : TDirection::Right;
      aimed = true;
    } else if (std::abs(dx) < std::abs(dy)) {
      heading = dx < 0 ? TDirection::Left : TDirection::Right;
    } else {
      heading = dy < 0 ? TDirection::Up : TDirection::Down;
    }
  } else if (Draw(60) == 0) {
    heading = ToDirection(Draw(DirectionCount));
  }
  states.Include(DriveButtons[static_cast<std::size_t>(heading)]);

  // A wall just ahead is shot away where it can be.
  const TPoint cell = own.Cell();
  const TPoint step = Directions[static_cast<std::size_t>(heading)];
  const bool wallAhead = world.WallMap.GetChip(cell.X + step.X, cell.Y + step.Y) != ChipNone;
  if ((aimed || wallAhead || Draw(8) == 0) && FTurn % 2 == 0) states.Include(TInputState::Button1);
  if (aimed && Draw(30) == 0) states.Include(TInputState::Button2);
  return states;
}

}  // namespace tarnvik
