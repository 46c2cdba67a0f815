#include "soak/stage_reach.h"

#include <array>
#include <vector>

#include "base/format.h"
#include "soak/shot_path.h"
#include "soak/soak_bot.h"
#include "stage/chips.h"
#include "world/arms/fire_sprite.h"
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
TBlocks Reach(TWorld& world, const TTankSprite& tank, TPoint start) {
  const auto open = [&](TPoint block, TDirection way) {
    return std::ranges::all_of(FrontCells(block, way),
                               [&](TPoint cell) { return CanDriveOnceWorn(world, tank, cell); });
  };
  TBlocks reach;
  std::vector<TPoint> next{start};
  reach.Set(start.X, start.Y, true);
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
// walls that their shots wear away or as the walls stand, and past the shields of the enemies that hold
// their facing. It leaves from the middle of its lane, or as far aside as the players' guns stray, or from
// anywhere between two blocks side by side, where a tank that drives across shoots as it turns.
std::optional<std::string> InLineOfFire(TWorld& world, const TEnemy& target,
                                        const std::vector<TShotTarget>& shields, const TBlocks& players,
                                        int stray, TWallsInWay walls = TWallsInWay::WornAway) {
  for (const TShotTarget& place : target.Places) {
    std::vector<TShotTarget> met{place};
    for (const TShotTarget& shield : shields) {
      if (shield.Sprite != target.Tank) met.push_back(shield);
    }
    for (int d = 0; d < DirectionCount; ++d) {
      const TPoint step = DirectionStep(ToDirection(d));
      const TPoint side{step.Y, step.X};
      // In the lanes of the target's block and beside it.
      for (int aside = -1; aside <= 1; ++aside) {
        for (int distance = 1; distance <= FarthestLine; ++distance) {
          const TPoint block{place.Cell.X - step.X * distance + side.X * aside,
                             place.Cell.Y - step.Y * distance + side.Y * aside};
          if (!InField(block)) break;
          if (!players.Get(block.X, block.Y)) continue;
          std::vector<int> shifts{0};
          if (stray > 0) shifts.insert(shifts.end(), {-stray, stray});
          if (players.Get(block.X + side.X, block.Y + side.Y)) {
            for (int shift = 2; shift < CellSize; shift += 2) shifts.push_back(shift);
          }
          for (const int shift : shifts) {
            const TShotFlight flight =
                FollowShot(world, block.X * CellSize + side.X * shift, block.Y * CellSize + side.Y * shift,
                           ToDirection(d), met, walls, TShotStart::AtTheTurn, TShotModel::Proof);
            if (flight.Met == target.Tank && !flight.Shielded)
              return Format("the enemy of look %d at %d,%d, from %d,%d%+d px facing %d", target.Tank->Kind,
                            place.Cell.X, place.Cell.Y, block.X, block.Y, shift, d);
          }
        }
      }
    }
  }
  return std::nullopt;
}

// Where strong enemy mines lie, and where an enemy that lays them may still lay one: up to two cells from
// where it can drive.
std::vector<TPoint> ThrowingMineSpots(TWorld& world) {
  constexpr int LayingReach = 2;
  std::vector<TPoint> spots = ThrowingMines(world);
  for (int i = 0; i < world.GameState.TankCount(); ++i) {
    const TTankSprite& layer = world.GameState.Tanks(i);
    if (layer.Side != ComputerSide || layer.Dying || layer.Weapon != TWeapon::Mine || layer.Ammo <= 0 ||
        layer.PowerLevel < ThrowingMineLevel)
      continue;
    const TBlocks reach = Reach(world, layer, layer.Cell());
    for (int x = 1; x < FieldWidth; ++x) {
      for (int y = 1; y < FieldHeight; ++y) {
        if (!reach.Get(x, y)) continue;
        for (int dx = -LayingReach; dx <= LayingReach; ++dx) {
          for (int dy = -LayingReach; dy <= LayingReach; ++dy) spots.push_back({x + dx, y + dy});
        }
      }
    }
  }
  return spots;
}

// A strong enemy mine throws a tank that touches it up to 120 pixels a second aside for up to 2 s: the
// players may land anywhere within that of a mine that they reach, and drive on from there.
void AddThrows(TWorld& world, const TTankSprite& player, TBlocks& players) {
  constexpr int ThrowBlocks = 16;
  std::vector<std::optional<TPoint>> mines;
  for (const TPoint spot : ThrowingMineSpots(world)) mines.emplace_back(spot);
  // A tank touches a mine from any block whose cells meet the mine's spot.
  const auto touched = [&](TPoint spot) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (InField({spot.X + dx, spot.Y + dy}) && players.Get(spot.X + dx, spot.Y + dy)) return true;
      }
    }
    return false;
  };
  for (bool grew = true; grew;) {
    grew = false;
    for (std::optional<TPoint>& mine : mines) {
      if (!mine || !touched(*mine)) continue;
      const TPoint spot = *mine;
      mine.reset();
      grew = true;
      for (int x = spot.X - ThrowBlocks; x <= spot.X + ThrowBlocks; ++x) {
        for (int y = spot.Y - ThrowBlocks; y <= spot.Y + ThrowBlocks; ++y) {
          if (!InField({x, y}) || players.Get(x, y)) continue;
          const TBlocks landed = Reach(world, player, {x, y});
          for (int bx = 1; bx < FieldWidth; ++bx) {
            for (int by = 1; by < FieldHeight; ++by) {
              if (landed.Get(bx, by)) players.Set(bx, by, true);
            }
          }
        }
      }
    }
  }
}

// What may still change the field in ways that the check does not follow: fire that burns, and an enemy's
// fire shot that may light trees where the enemies drive, whose fire hurts them too.
std::optional<std::string> FieldStillChanges(TWorld& world) {
  for (int i = 0; i < world.Engine.Count(); ++i) {
    const TSprite& sprite = world.Engine.Items(i);
    if (!sprite.IsDead() && dynamic_cast<const TFireSprite*>(&sprite)) return "a fire burns";
  }
  bool fireShots = false;
  for (int i = 0; i < world.GameState.TankCount(); ++i) {
    const TTankSprite& tank = world.GameState.Tanks(i);
    fireShots |= tank.Side == ComputerSide && tank.Ammo > 0 && tank.Weapon == TWeapon::Fire;
  }
  if (!fireShots) return std::nullopt;
  for (int i = 0; i < world.GameState.TankCount(); ++i) {
    const TTankSprite& tank = world.GameState.Tanks(i);
    if (tank.Side != ComputerSide || tank.Dying) continue;
    const TBlocks reach = Reach(world, tank, tank.Cell());
    for (int x = 1; x < FieldWidth; ++x) {
      for (int y = 1; y < FieldHeight; ++y) {
        if (!reach.Get(x, y)) continue;
        for (const TPoint cell : {TPoint{x, y}, TPoint{x + 1, y}, TPoint{x, y + 1}, TPoint{x + 1, y + 1}}) {
          if (IsTrees(world.WallMap.GetChip(cell.X, cell.Y))) return "trees where the enemies drive may burn";
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

TReach JudgeReach(TWorld& world, const std::set<int>& still, bool hiddenItems) {
  TGeneral& state = world.GameState;

  // Tanks still to come, a bonus item that may clear the field or a weapon that reaches around shields and
  // through hard walls leave the outcome open.
  if (state.GetLives(ComputerSide) > 0 && state.EnemiesOnField < state.MaxEnemies())
    return {false, "more enemies are to come"};
  if (state.CookiesOnField > 0) return {false, "a bonus item lies on the field"};
  TBlocks players;
  bool anyPlayer = false;
  int stray = 0;
  for (int player = 1; player <= state.PlayerCount(); ++player) {
    const TTankSprite* tank = state.GetTank(player);
    if (!tank || tank->Dying) {
      if (state.GetLives(player) > 0) return {false, "a player is yet to bring a tank in"};
      continue;
    }
    if (BeatsShields(*tank)) return {false, "a player holds a weapon that reaches around shields"};
    // A rapid gun's strong shots drift sideways as they fly.
    if (tank->Weapon == TWeapon::Rapid && tank->Ammo > 0 && tank->PowerLevel >= 2)
      return {false, "a player holds a rapid gun whose shots drift"};
    anyPlayer = true;
    stray = std::max(stray, GunStray(*tank));
    const TBlocks reach = Reach(world, *tank, tank->Cell());
    for (int x = 1; x < FieldWidth; ++x) {
      for (int y = 1; y < FieldHeight; ++y) {
        if (reach.Get(x, y)) players.Set(x, y, true);
      }
    }
  }
  if (!anyPlayer) return {false, "no player tank is on the field"};
  // An item still hidden under a wall may raise a player's gun to its strongest, whose shots stray furthest.
  if (hiddenItems) stray = std::max(stray, 2 * 4);
  if (std::optional<std::string> change = FieldStillChanges(world)) return {false, *change};
  for (int player = 1; player <= state.PlayerCount(); ++player) {
    if (const TTankSprite* tank = state.GetTank(player); tank && !tank->Dying)
      AddThrows(world, *tank, players);
  }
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
      enemy.Places.push_back(ShotTarget(tank, {}, TShotModel::Proof));
      if (enemy.Places.back().Shield) shields.push_back(enemy.Places.back());
    } else {
      // One that drives about may meet a shot anywhere in its reach, and turns its shield away in time.
      const TBlocks reach = Reach(world, tank, tank.Cell());
      const TPoint cell = tank.Cell();
      for (int x = 1; x < FieldWidth; ++x) {
        for (int y = 1; y < FieldHeight; ++y) {
          if (!reach.Get(x, y)) continue;
          if (players.Get(x, y))
            return {false, Format("an enemy can drive to %d,%d, where the players can", x, y)};
          TShotTarget place = ShotTarget(tank, {x - cell.X, y - cell.Y}, TShotModel::Proof);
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
    if (std::optional<std::string> line = InLineOfFire(world, enemy, shields, players, stray))
      return {false, "in line of fire: " + *line};
    TEnemy bare = enemy;
    for (TShotTarget& place : bare.Places) place.Shield.reset();
    const bool shielded = InLineOfFire(world, bare, {}, players, stray).has_value();
    // The walls decide where the enemies drive and whether one keeps its facing: a shield is relied on only
    // once the walls between it and the players have fallen.
    if (shielded && !InLineOfFire(world, bare, {}, players, stray, TWallsInWay::AsTheyAre))
      return {false, "walls still stand in the lines of fire at a shield"};
    const TPoint cell = enemy.Tank->Cell();
    why += Format("%s%s of look %d at %d,%d %s", why.empty() ? "" : "; ",
                  enemy.Fixed ? "an enemy that holds its facing" : "an enemy", enemy.Tank->Kind, cell.X,
                  cell.Y, shielded ? "behind front shields" : "walled in");
  }
  return {true, Format("%s (the players reach %d blocks)", why.c_str(), reached)};
}

}  // namespace tarnvik
