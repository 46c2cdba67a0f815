#include "soak/soak_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <optional>
#include <vector>

#include "stage/chips.h"
#include "world/arms/flag_sprite.h"
#include "world/map/grid.h"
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

std::vector<const TTankSprite*> LiveEnemies(TWorld& world) {
  std::vector<const TTankSprite*> enemies;
  for (int i = 0, count = world.GameState.TankCount(); i < count; ++i) {
    const TTankSprite& tank = world.GameState.Tanks(i);
    if (IsLiveEnemy(tank)) enemies.push_back(&tank);
  }
  return enemies;
}

const TTankSprite* NearestEnemy(const std::vector<const TTankSprite*>& enemies, const TTankSprite& own) {
  const TTankSprite* nearest = nullptr;
  double best = std::numeric_limits<double>::max();
  for (const TTankSprite* tank : enemies) {
    const double distance = std::abs(tank->X - own.X) + std::abs(tank->Y - own.Y);
    if (distance < best) {
      best = distance;
      nearest = tank;
    }
  }
  return nearest;
}

// The grid of first steps below; a cell's value is the direction plus one, 0 where no way has come yet.
using TFirstSteps = TGrid<int>;
constexpr int StartStep = DirectionCount + 1;

// Whether a shot between the two blocks (2 x 2 cells, in one row or column) meets only walls that a shot
// breaks at once.
bool ClearLine(TWorld& world, TPoint from, TPoint to) {
  if (!TFirstSteps::Contains(from.X, from.Y) || !TFirstSteps::Contains(to.X, to.Y) ||
      (from.X != to.X && from.Y != to.Y))
    return false;
  const TPoint step{std::clamp(to.X - from.X, -1, 1), std::clamp(to.Y - from.Y, -1, 1)};
  for (TPoint at = from; at != to; at = {at.X + step.X, at.Y + step.Y}) {
    for (const TPoint lane : {TPoint{0, 0}, TPoint{step.Y != 0, step.X != 0}}) {
      const int chip = world.WallMap.GetChip(at.X + lane.X, at.Y + lane.Y);
      if (IsWall(chip) && !IsBrick(chip)) return false;
    }
  }
  return true;
}

// A live enemy in the bot's row or column with a clear line to it, and the way to face it.
const TTankSprite* EnemyInLine(TWorld& world, const std::vector<const TTankSprite*>& enemies,
                               const TTankSprite& own, TDirection& toward) {
  for (const TTankSprite* tank : enemies) {
    const double dx = tank->X - own.X;
    const double dy = tank->Y - own.Y;
    if (std::abs(dx) >= InLine && std::abs(dy) >= InLine) continue;
    const TPoint from = own.Cell();
    const TPoint to = tank->Cell();
    if (!ClearLine(world, from, std::abs(dx) < InLine ? TPoint{from.X, to.Y} : TPoint{to.X, from.Y}))
      continue;
    toward = std::abs(dx) < InLine ? (dy < 0 ? TDirection::Up : TDirection::Down)
                                   : (dx < 0 ? TDirection::Left : TDirection::Right);
    return tank;
  }
  return nullptr;
}

// The first step on the shortest drive to a block from which some live enemy can be shot, as a player who
// knows the field would take it: around water and walls, to a row or column with a clear line.
std::optional<TDirection> TowardFiringSpot(TWorld& world, const std::vector<const TTankSprite*>& enemies,
                                           const TTankSprite& own) {
  const TPoint start = own.Cell();
  if (enemies.empty() || !TFirstSteps::Contains(start.X, start.Y)) return std::nullopt;
  const auto passable = [&](TPoint block) {
    return block.X >= 1 && block.Y >= 1 && block.X < FieldWidth && block.Y < FieldHeight &&
           own.CanPass(block) && own.CanPass({block.X + 1, block.Y}) && own.CanPass({block.X, block.Y + 1}) &&
           own.CanPass({block.X + 1, block.Y + 1});
  };
  std::vector<TPoint> targets;
  for (const TTankSprite* enemy : enemies) targets.push_back(enemy->Cell());
  const auto firingSpot = [&](TPoint block) {
    return std::ranges::any_of(targets, [&](TPoint cell) {
      return (cell.X == block.X || cell.Y == block.Y) && ClearLine(world, block, cell);
    });
  };
  TFirstSteps first;
  first.Set(start.X, start.Y, StartStep);
  std::deque<TPoint> queue{start};
  while (!queue.empty()) {
    const TPoint block = queue.front();
    queue.pop_front();
    const int way = first.Get(block.X, block.Y);
    if (block != start && firingSpot(block)) return ToDirection(way - 1);
    for (int d = 0; d < DirectionCount; ++d) {
      const TPoint next{block.X + Directions[static_cast<std::size_t>(d)].X,
                        block.Y + Directions[static_cast<std::size_t>(d)].Y};
      if (!passable(next) || first.Get(next.X, next.Y) != 0) continue;
      first.Set(next.X, next.Y, block == start ? d + 1 : way);
      queue.push_back(next);
    }
  }
  return std::nullopt;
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
  const std::vector<const TTankSprite*> enemies = LiveEnemies(world);
  const TSprite* target =
      Away ? static_cast<const TSprite*>(world.GameState.Flag) : NearestEnemy(enemies, own);
  TDirection toward = heading;
  std::optional<TDirection> way;
  if (FWanderTurns > 0) {
    --FWanderTurns;
    heading = FWander;
  } else if (!Away && EnemyInLine(world, enemies, own, toward)) {
    heading = toward;
    aimed = true;
  } else if (!Away && (way = TowardFiringSpot(world, enemies, own))) {
    heading = *way;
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
