#include "soak/stage_reach.h"

#include <array>
#include <vector>

#include "base/format.h"
#include "soak/shot_path.h"
#include "soak/soak_bot.h"
#include "stage/chips.h"
#include "world/map/grid.h"
#include "world/map/route_map.h"
#include "world/state/general.h"
#include "world/tanks/enemy_tank.h"
#include "world/world.h"

namespace tarnvik {
namespace {

// How far lines of fire are followed back from a target, in blocks: beyond the gun's range.
constexpr int FarthestLine = 30;

using TBlocks = TGrid<bool>;

bool InField(TPoint block) {
  return block.X >= 1 && block.Y >= 1 && block.X < FieldWidth && block.Y < FieldHeight;
}

// The blocks that the tank can drive to, once the bricks and steel in its way are shot away. Only the cells
// that it drives into count, as one that stands half in a wall drives out of it.
TBlocks Reach(TWorld& world, const TTankSprite& tank) {
  const auto open = [&](TPoint block, TDirection way) {
    for (const TPoint cell : FrontCells(block, way)) {
      if (tank.CanPass(cell)) continue;
      const int chip = world.WallMap.GetChip(cell.X, cell.Y);
      if (!(IsBrick(chip) || IsSteel(chip)) || world.GroundMap.GetChip(cell.X, cell.Y) >= ChipWater)
        return false;
    }
    return true;
  };
  TBlocks reach;
  std::vector<TPoint> next{tank.Cell()};
  reach.Set(tank.Cell().X, tank.Cell().Y, true);
  while (!next.empty()) {
    const TPoint block = next.back();
    next.pop_back();
    for (int d = 0; d < DirectionCount; ++d) {
      const TPoint step = DirectionStep(ToDirection(d));
      const TPoint to{block.X + step.X, block.Y + step.Y};
      if (!InField(to) || reach.Get(to.X, to.Y) || !open(block, ToDirection(d))) continue;
      reach.Set(to.X, to.Y, true);
      next.push_back(to);
    }
  }
  return reach;
}

TRouteMode RouteModeFor(TArmour armour) {
  if (armour == TArmour::Amphibious) return TRouteMode::Amphibious;
  if (armour == TArmour::AntiSkid) return TRouteMode::AntiSkid;
  return TRouteMode::Normal;
}

// A smart enemy whose block costs less on its route map than every block beside it brakes there at every
// tick and so keeps facing the way it faces; any other enemy turns now and then, and its shield with it.
bool HoldsItsFacing(TWorld& world, const TTankSprite& tank) {
  const auto* enemy = dynamic_cast<const TEnemyTank*>(&tank);
  if (!enemy || !enemy->Smart || enemy->Speed != 0 || enemy->HitFlashTime > 0) return false;
  const TRouteMap& route = world.RouteMap(RouteModeFor(enemy->Armour));
  const auto sum = [&](TPoint block) {
    return route.Get(block.X, block.Y) + route.Get(block.X + 1, block.Y) + route.Get(block.X, block.Y + 1) +
           route.Get(block.X + 1, block.Y + 1);
  };
  const TPoint cell = enemy->Cell();
  const int own = sum(cell);
  if (own >= 4 * RouteImpassable) return false;
  for (const TPoint step : Directions) {
    if (sum({cell.X + step.X, cell.Y + step.Y}) <= own) return false;
  }
  return true;
}

struct TEnemy {
  const TTankSprite* Tank;
  bool Fixed;
  std::vector<TShotTarget> Places;  // where shots may meet it
};

// Whether a shot from a block that the players reach meets the target at one of its places, through the
// walls that their shots wear away and past the shields of the enemies that hold their facing.
std::optional<std::string> InLineOfFire(TWorld& world, const TEnemy& target,
                                        const std::vector<TShotTarget>& shields, const TBlocks& players) {
  for (const TShotTarget& place : target.Places) {
    std::vector<TShotTarget> met{place};
    for (const TShotTarget& shield : shields) {
      if (shield.Sprite != target.Tank) met.push_back(shield);
    }
    for (int d = 0; d < DirectionCount; ++d) {
      const TPoint step = DirectionStep(ToDirection(d));
      const TPoint side{step.Y, step.X};
      // In the lanes of the target's block and beside it, and between them, where a tank that drives across
      // shoots as it turns.
      for (int half = -2; half <= 2; ++half) {
        const int aside = half < 0 ? (half - 1) / 2 : half / 2;
        const bool between = half % 2 != 0;
        for (int distance = 1; distance <= FarthestLine; ++distance) {
          const TPoint block{place.Cell.X - step.X * distance + side.X * aside,
                             place.Cell.Y - step.Y * distance + side.Y * aside};
          if (!InField(block)) break;
          if (!players.Get(block.X, block.Y) || (between && !players.Get(block.X + side.X, block.Y + side.Y)))
            continue;
          const double shift = between ? CellSize / 2.0 : 0;
          const TShotFlight flight = FollowShot(
              world, block.X * CellSize + side.X * shift, block.Y * CellSize + side.Y * shift, ToDirection(d),
              met, TWallsInWay::WornAway, between ? TShotStart::AtTheTurn : TShotStart::InLane);
          if (flight.Met == target.Tank && !flight.Shielded)
            return Format("the enemy of look %d at %d,%d, from %d,%d%s facing %d", target.Tank->Kind,
                          place.Cell.X, place.Cell.Y, block.X, block.Y, between ? " and a half" : "", d);
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

TReach JudgeReach(TWorld& world, const std::set<int>& still) {
  TGeneral& state = world.GameState;
  // Tanks still to come, a bonus item that may clear the field or a weapon that reaches around shields and
  // through hard walls leave the outcome open.
  if (state.GetLives(ComputerSide) > 0 && state.EnemiesOnField < state.MaxEnemies())
    return {false, "more enemies are to come"};
  if (state.CookiesOnField > 0) return {false, "a bonus item lies on the field"};
  TBlocks players;
  bool anyPlayer = false;
  for (int player = 1; player <= state.PlayerCount(); ++player) {
    const TTankSprite* tank = state.GetTank(player);
    if (!tank || tank->Dying) continue;
    if (BeatsShields(*tank)) return {false, "a player holds a weapon that reaches around shields"};
    anyPlayer = true;
    const TBlocks reach = Reach(world, *tank);
    for (int x = 1; x < FieldWidth; ++x) {
      for (int y = 1; y < FieldHeight; ++y) {
        if (reach.Get(x, y)) players.Set(x, y, true);
      }
    }
  }
  if (!anyPlayer) return {false, "no player tank is on the field"};
  int reached = 0;
  for (int x = 1; x < FieldWidth; ++x) {
    for (int y = 1; y < FieldHeight; ++y) reached += players.Get(x, y);
  }

  std::vector<TEnemy> enemies;
  std::vector<TShotTarget> shields;
  for (int i = 0; i < state.TankCount(); ++i) {
    const TTankSprite& tank = state.Tanks(i);
    if (tank.Side != ComputerSide || tank.Dying || tank.IsDead()) continue;
    if (!tank.HasAppeared() || !tank.Active || tank.Invincible)
      return {false, "an enemy is coming or flying"};
    // Its heavy shots may open the hard walls around it.
    if (tank.Weapon == TWeapon::ArmourPiercing && tank.Ammo > 0)
      return {false, "an enemy holds a gun that breaks hard walls"};
    TEnemy enemy{
        &tank, HoldsItsFacing(world, tank) || (tank.Speed == 0 && still.contains(tank.UniqueId)), {}};
    if (enemy.Fixed) {
      enemy.Places.push_back(ShotTarget(tank));
      if (enemy.Places.back().Shield) shields.push_back(enemy.Places.back());
    } else {
      // One that drives about may meet a shot anywhere in its reach, and turns its shield away in time.
      const TBlocks reach = Reach(world, tank);
      const TPoint cell = tank.Cell();
      for (int x = 1; x < FieldWidth; ++x) {
        for (int y = 1; y < FieldHeight; ++y) {
          if (!reach.Get(x, y)) continue;
          if (players.Get(x, y))
            return {false, Format("an enemy can drive to %d,%d, where the players can", x, y)};
          TShotTarget place = ShotTarget(tank, {x - cell.X, y - cell.Y});
          place.Shield.reset();
          enemy.Places.push_back(place);
        }
      }
    }
    enemies.push_back(std::move(enemy));
  }
  if (enemies.empty()) return {false, "no enemy is on the field"};

  std::string why;
  for (const TEnemy& enemy : enemies) {
    if (std::optional<std::string> line = InLineOfFire(world, enemy, shields, players))
      return {false, "in line of fire: " + *line};
    TEnemy bare = enemy;
    for (TShotTarget& place : bare.Places) place.Shield.reset();
    const TPoint cell = enemy.Tank->Cell();
    why += Format("%s%s of look %d at %d,%d %s", why.empty() ? "" : "; ",
                  enemy.Fixed ? "a braking enemy" : "an enemy", enemy.Tank->Kind, cell.X, cell.Y,
                  InLineOfFire(world, bare, {}, players) ? "behind front shields" : "walled in");
  }
  return {true, Format("%s (the players reach %d blocks)", why.c_str(), reached)};
}

}  // namespace tarnvik
