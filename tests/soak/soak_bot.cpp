#include "soak/soak_bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>
#include <utility>
#include <vector>

#include "base/format.h"
#include "soak/shot_path.h"
#include "stage/chips.h"
#include "world/arms/flag_sprite.h"
#include "world/map/grid.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {

std::array<TPoint, 2> FrontCells(TPoint block, TDirection heading) {
  const TPoint way = DirectionStep(heading);
  const TPoint edge{block.X + (way.X > 0 ? 2 : way.X), block.Y + (way.Y > 0 ? 2 : way.Y)};
  return {edge, TPoint{edge.X + (way.X == 0 ? 1 : 0), edge.Y + (way.Y == 0 ? 1 : 0)}};
}

namespace {

// Near enough in line for a shot to meet the flag.
constexpr int InLine = 20;
// Turns without moving before the bot believes itself stuck, and how long it then drives elsewhere.
constexpr int StuckTurns = 20;
constexpr int ShortestWander = 30;
constexpr int LongestWander = 150;
// What a cell of wall in the way adds to a drive, against one block of driving: a wall that the gun wears
// away is shot through only where the drive around it is much longer.
constexpr int WallCost = 12;
// How far a firing spot is looked for along each line from a target, in blocks: beyond the gun's range.
constexpr int FarthestSpot = 30;
constexpr int NearSpots = 2;
// The firing spots are worked out anew every so many turns; they change only as the enemies move.
constexpr int SpotTurns = 4;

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

// The way to face from where a tank stands so that its shot meets one of `targets`, the way it faces first.
// A shot fired as a turn across the way of driving starts leaves from where the tank stands; once the turn
// is done, from the middle of the lane. A shield stops the normal gun, but not the fire that a fire shot
// spreads, a blast or a heavy shot.
struct TLine {
  TDirection Way;
  bool AtTheTurn;
  bool Shielded;
};

bool GunReady(const TTankSprite& tank) {
  return tank.Heat < tank.HeatLimit && tank.Reload <= 0;
}

// A strong gun's shots stray to either side by turns: a line that only those aside meet is still worth the
// shots that go the other way.
std::optional<TLine> LineOfFire(TWorld& world, const TTankSprite& own,
                                const std::vector<TShotTarget>& targets, bool beatsShields) {
  std::optional<TLine> shielded;
  const int stray = GunStray(own);
  for (int turn = 0; turn < DirectionCount; ++turn) {
    const TDirection way = ToDirection(static_cast<int>(own.Direction) + turn);
    const bool across = turn % 2 != 0 && GunReady(own);
    for (const int aside : {0, -stray, stray}) {
      if (aside != 0 && stray == 0) continue;
      const TShotFlight flight =
          FollowShot(world, own.X, own.Y, way, targets, TWallsInWay::AsTheyAre,
                     across ? TShotStart::AtTheTurn : TShotStart::InLane, TShotModel::Aim, aside);
      if (flight.Met && !flight.Shielded) return TLine{way, across, false};
      if (flight.Met && beatsShields && !shielded) shielded = TLine{way, across, true};
    }
  }
  return shielded;
}

// A firing spot: a block and what to do there, as a number of a grid, 0 where there is none.
struct TSpot {
  TDirection Way;
  // To face that way there; else to drive that way across a line of fire that leaves from between two lanes
  // and to shoot while it turns.
  bool Face;

  int Code() const { return static_cast<int>(Way) + 1 + (Face ? 0 : DirectionCount); }
  static std::optional<TSpot> Of(int code) {
    if (code == 0) return std::nullopt;
    return TSpot{ToDirection((code - 1) % DirectionCount), code <= DirectionCount};
  }
};

// Each block from which a shot meets one of the targets first, before the others. They are looked for along
// the lines away from each target until a wall or the gun's range stops the shots: in the lanes of the
// target's block and beside it, and between them, where a tank that drives across shoots as it turns.
TGrid<int> FiringSpots(TWorld& world, const std::vector<TShotTarget>& targets, int stray) {
  TGrid<int> spots;
  for (const TShotTarget& target : targets) {
    const TPoint cell = target.Cell;
    for (int d = 0; d < DirectionCount; ++d) {
      const TDirection way = ToDirection(d);
      const TPoint step = DirectionStep(way);
      const TPoint side{step.Y, step.X};
      const TDirection sideways = ToDirection(d + (step.Y != 0 ? 3 : 1));
      // Between two lanes, a tank that drives across may shoot from anywhere as it turns.
      std::vector<std::pair<int, double>> lanes;
      for (int half = -2; half <= 2; ++half) {
        const int aside = half < 0 ? (half - 1) / 2 : half / 2;
        if (half % 2 == 0) lanes.emplace_back(aside, 0);
        for (int between = 2; half % 2 != 0 && between < CellSize; between += 2)
          lanes.emplace_back(aside, between);
      }
      for (const auto& [aside, shift] : lanes) {
        const auto blockAt = [&](int distance) {
          return TPoint{cell.X - step.X * distance + side.X * aside,
                        cell.Y - step.Y * distance + side.Y * aside};
        };
        const auto meets = [&](int distance) {
          const TPoint block = blockAt(distance);
          if (!TFirstSteps::Contains(block.X, block.Y)) return false;
          for (const int aside : {0, -stray, stray}) {
            if (aside != 0 && (stray == 0 || shift != 0)) continue;
            const TShotFlight flight =
                FollowShot(world, block.X * CellSize + side.X * shift, block.Y * CellSize + side.Y * shift,
                           way, targets, TWallsInWay::AsTheyAre,
                           shift == 0 ? TShotStart::InLane : TShotStart::AtTheTurn, TShotModel::Aim, aside);
            if (flight.Met == target.Sprite && !flight.Shielded) return true;
          }
          return false;
        };
        const auto mark = [&](int distance) {
          const TPoint block = blockAt(distance);
          const TSpot spot{shift == 0 ? way : sideways, shift == 0};
          if (spots.Get(block.X, block.Y) == 0 || spot.Face) spots.Set(block.X, block.Y, spot.Code());
        };
        // Next to the target a shot may start past it. Further out, what stops a shot stays in the way of
        // those from further still: the last spot of the line is found by halving.
        for (int distance = 1; distance <= NearSpots; ++distance) {
          if (meets(distance)) mark(distance);
        }
        if (!meets(NearSpots + 1)) continue;
        int reached = NearSpots + 1;
        int missed = FarthestSpot + 1;
        while (missed - reached > 1) {
          const int middle = (reached + missed) / 2;
          (meets(middle) ? reached : missed) = middle;
        }
        for (int distance = NearSpots + 1; distance <= reached; ++distance) mark(distance);
      }
    }
  }
  return spots;
}

std::array<TPoint, 4> BlockCells(TPoint block) {
  return {block, TPoint{block.X + 1, block.Y}, TPoint{block.X, block.Y + 1},
          TPoint{block.X + 1, block.Y + 1}};
}

// The first step on the cheapest drive to one of the spots, as a player who knows the field would take it:
// around water and walls, or through the walls that its gun wears away where the way around is long or
// there is none.
std::optional<TDirection> TowardSpot(TWorld& world, const TGrid<int>& spots, const TTankSprite& own) {
  const TPoint start = own.Cell();
  if (!TFirstSteps::Contains(start.X, start.Y)) return std::nullopt;
  // What driving on toward `way` costs, or nothing where a tank cannot get: only the cells that the tank
  // drives into count, as one that stands half in a wall drives out of it.
  const auto cost = [&](TPoint block, TDirection way) -> std::optional<int> {
    const TPoint next{block.X + DirectionStep(way).X, block.Y + DirectionStep(way).Y};
    if (next.X < 1 || next.Y < 1 || next.X >= FieldWidth || next.Y >= FieldHeight) return std::nullopt;
    int total = 1;
    for (const TPoint cell : FrontCells(block, way)) {
      if (own.CanPass(cell)) continue;
      if (!CanDriveOnceWorn(world, own, cell)) return std::nullopt;
      total += WallCost;
    }
    return total;
  };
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
    if (block != start && spots.Get(block.X, block.Y) != 0) return ToDirection(way - 1);
    for (int d = 0; d < DirectionCount; ++d) {
      const TPoint next{block.X + Directions[static_cast<std::size_t>(d)].X,
                        block.Y + Directions[static_cast<std::size_t>(d)].Y};
      const std::optional<int> step = cost(block, ToDirection(d));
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

// Where it stands, turned some other way, or a block further on, where it can stand.
std::vector<TShotTarget> NextPlaces(const std::vector<const TTankSprite*>& enemies) {
  std::vector<TShotTarget> next;
  for (const TTankSprite* enemy : enemies) {
    for (const TPoint step : {TPoint{0, 0}, Directions[0], Directions[1], Directions[2], Directions[3]}) {
      const TPoint block{enemy->Cell().X + step.X, enemy->Cell().Y + step.Y};
      if (!std::ranges::all_of(BlockCells(block), [&](TPoint cell) { return enemy->CanPass(cell); }))
        continue;
      next.push_back(ShotTarget(*enemy, step));
      next.back().Shield.reset();
    }
  }
  return next;
}

}  // namespace

std::optional<TSoakBot::TAim> TSoakBot::TowardFiringSpot(TWorld& world,
                                                         const std::vector<TShotTarget>& targets,
                                                         const std::vector<const TTankSprite*>& enemies,
                                                         const TTankSprite& own) {
  const bool fresh = FTurn - FSpotsTurn >= SpotTurns;
  if (fresh) FSpotsTurn = FTurn;
  for (std::size_t round = 0; round < FSpots.size(); ++round) {
    TGrid<int>& spots = FSpots.at(round);
    if (fresh) spots = FiringSpots(world, round == 0 ? targets : NextPlaces(enemies), GunStray(own));
    const TPoint start = own.Cell();
    // On a spot, but a little off its grid point: its shots still fly in the spot's lane once it turns.
    if (const std::optional<TSpot> spot = TSpot::Of(spots.Get(start.X, start.Y)))
      return TAim{spot->Way, true, spot->Face, round > 0};
    if (std::optional<TDirection> way = TowardSpot(world, spots, own))
      return TAim{*way, false, false, round > 0};
  }
  return std::nullopt;
}

// The first step toward a strong enemy mine, which throws a tank that drives onto it over the walls around:
// a way out, or in, for a player whose shots have long met nothing.
std::optional<TDirection> TowardThrowingMine(TWorld& world, const TTankSprite& own) {
  TGrid<int> mines;
  bool any = false;
  for (const TPoint spot : ThrowingMines(world)) {
    if (!TFirstSteps::Contains(spot.X, spot.Y)) continue;
    mines.Set(spot.X, spot.Y, 1);
    any = true;
  }
  return any ? TowardSpot(world, mines, own) : std::nullopt;
}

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
  // Standing before a wall that its shots wear away, the bot is digging, not stuck; waiting on a firing
  // spot, it stands still on purpose.
  const bool still =
      own.X == FLastX && own.Y == FLastY && !FWaiting && !wallAhead(own.Direction, IsShotThrough);
  FStillTurns = still ? FStillTurns + 1 : 0;
  FLastX = own.X;
  FLastY = own.Y;
  if (FStillTurns > StuckTurns && FWanderTurns == 0) {
    FWanderTurns = ShortestWander + Draw(LongestWander - ShortestWander);
    FWander = ToDirection(Draw(DirectionCount));
    FStillTurns = 0;
  }

  TDirection heading = own.Direction;
  bool aimed = false;
  bool atOnce = false;
  FWaiting = false;
  // One who is leaving gives the stage up: idle tanks may wait for ever where the enemies do not come.
  const std::vector<const TTankSprite*> enemies = LiveEnemies(world);
  const TFlagSprite* flag = world.GameState.Flag;
  const std::vector<TShotTarget> targets =
      Away ? (flag ? std::vector{ShotTarget(*flag)} : std::vector<TShotTarget>{}) : ShotTargets(enemies);
  std::optional<TLine> line;
  std::optional<TAim> spot;
  if (FWanderTurns > 0) {
    --FWanderTurns;
    heading = FWander;
    FIntent = "wandering off";
  } else if ((line = LineOfFire(world, own, targets, !Away && BeatsShields(own)))) {
    heading = line->Way;
    aimed = true;
    atOnce = line->AtTheTurn;
    FIntent = Away ? "shooting at the flag" : "shooting";
  } else if (const std::optional<TDirection> ride =
                 Spend && !Away ? TowardThrowingMine(world, own) : std::nullopt) {
    heading = *ride;
    FIntent = "driving onto a mine that throws";
  } else if ((spot = TowardFiringSpot(world, targets, Away ? std::vector<const TTankSprite*>{} : enemies,
                                      own))) {
    heading = spot->Way;
    // Facing the right way on a spot, the bot stands: every start would carry it off the spot.
    FWaiting = spot->OnSpot && spot->Face;
    aimed = FWaiting;
    FIntent = Format("%s a firing spot at %d,%d%s",
                     FWaiting       ? "waiting on"
                     : spot->OnSpot ? "driving across"
                                    : "driving to",
                     own.Cell().X, own.Cell().Y, spot->Later ? " for where an enemy may stand next" : "");
  } else if (const TSprite* target = Away ? static_cast<const TSprite*>(flag) : NearestEnemy(enemies, own)) {
    FIntent = Away ? "driving to the flag" : "driving to the nearest enemy";
    const double dx = target->X - own.X;
    const double dy = target->Y - own.Y;
    // At the flag every shot tells; at an enemy only one that gets through once the walls are worn away.
    const auto through = [&](TDirection way) {
      return Away || FollowShot(world, own.X, own.Y, way,
                                ShotTargets({static_cast<const TTankSprite*>(target)}), TWallsInWay::WornAway)
                         .Met;
    };
    if (std::abs(dx) < InLine) {
      heading = dy < 0 ? TDirection::Up : TDirection::Down;
      aimed = through(heading);
    } else if (std::abs(dy) < InLine) {
      heading = dx < 0 ? TDirection::Left : TDirection::Right;
      aimed = through(heading);
    } else if (std::abs(dx) < std::abs(dy)) {
      heading = dx < 0 ? TDirection::Left : TDirection::Right;
    } else {
      heading = dy < 0 ? TDirection::Up : TDirection::Down;
    }
  } else if (Draw(60) == 0) {
    heading = ToDirection(Draw(DirectionCount));
    FIntent = "roaming";
  }
  TInputStates states;
  if (!FWaiting || own.Direction != heading) states.Include(DriveButtons[static_cast<std::size_t>(heading)]);

  // A shot aimed in a lane waits until the turn is done; one that leaves as the turn starts goes now. A wall
  // just ahead is shot away where it can be.
  const bool ready = atOnce || own.Direction == heading;
  if ((aimed && ready) || ((wallAhead(heading, IsWall) || Draw(8) == 0) && FTurn % 2 == 0))
    states.Include(TInputState::Button1);
  if ((aimed && ready && ((line && line->Shielded) || Draw(30) == 0)) || (Spend && FTurn % 2 == 0))
    states.Include(TInputState::Button2);
  return states;
}

}  // namespace tarnvik
