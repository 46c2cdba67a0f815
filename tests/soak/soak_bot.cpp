#include "soak/soak_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "stage/chips.h"
#include "world/arms/flag_sprite.h"
#include "world/map/grid.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

// Near enough in line for a shot to meet the other tank: a shot's box is 14 pixels wide and a tank's 26, so
// they meet while their middles lie less than 20 pixels apart across the line, a tank one cell aside too.
constexpr int InLine = 20;
constexpr int ShotReach = 1;
// Turns without moving before the bot believes itself stuck, and how long it then drives elsewhere.
constexpr int StuckTurns = 20;
constexpr int ShortestWander = 30;
constexpr int LongestWander = 150;
// What a cell of wall in the way adds to a drive, against one block of driving: a wall that the gun wears
// away is shot through only where the drive around it is much longer.
constexpr int WallCost = 12;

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

// The way to face from block `from` so that a shot meets a tank on block `target`, when one can: along the
// line on which the two lie further apart, with that line clear.
std::optional<TDirection> LineOfFire(TWorld& world, TPoint from, TPoint target) {
  const int across = std::abs(target.X - from.X);
  const int along = std::abs(target.Y - from.Y);
  if (across <= ShotReach && along >= across && ClearLine(world, from, {from.X, target.Y}))
    return target.Y < from.Y ? TDirection::Up : TDirection::Down;
  if (along <= ShotReach && across > along && ClearLine(world, from, {target.X, from.Y}))
    return target.X < from.X ? TDirection::Left : TDirection::Right;
  return std::nullopt;
}

// A live enemy that a shot from here meets, and the way to face it.
const TTankSprite* EnemyInLine(TWorld& world, const std::vector<const TTankSprite*>& enemies,
                               const TTankSprite& own, TDirection& toward) {
  for (const TTankSprite* tank : enemies) {
    if (std::abs(tank->X - own.X) >= InLine && std::abs(tank->Y - own.Y) >= InLine) continue;
    if (const std::optional<TDirection> way = LineOfFire(world, own.Cell(), tank->Cell())) {
      toward = *way;
      return tank;
    }
  }
  return nullptr;
}

// A wall that the normal gun wears away.
bool IsShotThrough(int chip) {
  return IsBrick(chip) || IsSteel(chip);
}

// The two cells that a tank on `block` meets first when it drives toward `heading`.
std::array<TPoint, 2> FrontCells(TPoint block, TDirection heading) {
  const TPoint way = DirectionStep(heading);
  const TPoint edge{block.X + (way.X > 0 ? 2 : way.X), block.Y + (way.Y > 0 ? 2 : way.Y)};
  return {edge, TPoint{edge.X + (way.X == 0 ? 1 : 0), edge.Y + (way.Y == 0 ? 1 : 0)}};
}

// The first step on the cheapest drive to a block from which some live enemy can be shot, as a player who
// knows the field would take it: around water and walls, or through the walls that its gun wears away where
// the way around is long or there is none.
std::optional<TDirection> TowardFiringSpot(TWorld& world, const std::vector<TPoint>& targets,
                                           const TTankSprite& own) {
  const TPoint start = own.Cell();
  if (targets.empty() || !TFirstSteps::Contains(start.X, start.Y)) return std::nullopt;
  // What driving onto the block costs, or nothing where a tank cannot get.
  const auto cost = [&](TPoint block) -> std::optional<int> {
    if (block.X < 1 || block.Y < 1 || block.X >= FieldWidth || block.Y >= FieldHeight) return std::nullopt;
    int total = 1;
    for (const TPoint cell : {block, TPoint{block.X + 1, block.Y}, TPoint{block.X, block.Y + 1},
                              TPoint{block.X + 1, block.Y + 1}}) {
      if (own.CanPass(cell)) continue;
      if (!IsShotThrough(world.WallMap.GetChip(cell.X, cell.Y)) ||
          world.GroundMap.GetChip(cell.X, cell.Y) >= ChipWater)
        return std::nullopt;
      total += WallCost;
    }
    return total;
  };
  const auto firingSpot = [&](TPoint block) {
    return std::ranges::any_of(targets,
                               [&](TPoint cell) { return LineOfFire(world, block, cell).has_value(); });
  };
  // A spot in reach is taken exactly: half a cell off, the shots go past.
  if (firingSpot(start)) {
    const double dx = start.X * CellSize - own.X;
    const double dy = start.Y * CellSize - own.Y;
    if (dx != 0 || dy != 0) {
      if (std::abs(dx) > std::abs(dy)) return dx < 0 ? TDirection::Left : TDirection::Right;
      return dy < 0 ? TDirection::Up : TDirection::Down;
    }
  }
  TFirstSteps first;
  TGrid<int> spent;
  first.Set(start.X, start.Y, StartStep);
  using TEntry = std::pair<int, TPoint>;
  const auto later = [](const TEntry& a, const TEntry& b) { return a.first > b.first; };
  std::priority_queue<TEntry, std::vector<TEntry>, decltype(later)> queue(later);
  queue.push({0, start});
  while (!queue.empty()) {
    const auto [sofar, block] = queue.top();
    queue.pop();
    if (block != start && sofar > spent.Get(block.X, block.Y)) continue;
    const int way = first.Get(block.X, block.Y);
    if (block != start && firingSpot(block)) return ToDirection(way - 1);
    for (int d = 0; d < DirectionCount; ++d) {
      const TPoint next{block.X + Directions[static_cast<std::size_t>(d)].X,
                        block.Y + Directions[static_cast<std::size_t>(d)].Y};
      const std::optional<int> step = cost(next);
      if (!step || next == start) continue;
      const bool seen = first.Get(next.X, next.Y) != 0;
      if (seen && sofar + *step >= spent.Get(next.X, next.Y)) continue;
      spent.Set(next.X, next.Y, sofar + *step);
      first.Set(next.X, next.Y, block == start ? d + 1 : way);
      queue.push({sofar + *step, next});
    }
  }
  return std::nullopt;
}

// Where no shot can meet an enemy where it stands, the bot waits where one meets it after its next move: an
// enemy walled in where no shot reaches now and then steps out into a line of fire.
std::optional<TDirection> TowardFiringSpot(TWorld& world, const std::vector<const TTankSprite*>& enemies,
                                           const TTankSprite& own) {
  std::vector<TPoint> targets;
  for (const TTankSprite* enemy : enemies) targets.push_back(enemy->Cell());
  if (std::optional<TDirection> way = TowardFiringSpot(world, targets, own)) return way;
  std::vector<TPoint> next;
  for (const TPoint cell : targets) {
    for (const TPoint step : Directions) next.push_back({cell.X + step.X, cell.Y + step.Y});
  }
  return TowardFiringSpot(world, next, own);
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
  const auto wallAhead = [&](TDirection heading, bool (*kind)(int)) {
    return std::ranges::any_of(FrontCells(own.Cell(), heading),
                               [&](TPoint cell) { return kind(world.WallMap.GetChip(cell.X, cell.Y)); });
  };
  // Standing before a wall that its shots wear away, the bot is digging, not stuck.
  const bool still = own.X == FLastX && own.Y == FLastY && !wallAhead(own.Direction, IsShotThrough);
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
  if ((aimed || wallAhead(heading, IsWall) || Draw(8) == 0) && FTurn % 2 == 0)
    states.Include(TInputState::Button1);
  if (aimed && Draw(30) == 0) states.Include(TInputState::Button2);
  return states;
}

}  // namespace tarnvik
