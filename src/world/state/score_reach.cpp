#include "world/state/score_reach.h"

#include <algorithm>

#include "world/arms/arms_sprite.h"
#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/items/cookie_sprite.h"
#include "world/tanks/enemy_kinds.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

// While another player plays on, the stage has no end in sight.
constexpr std::int64_t Unbounded = std::int64_t{1} << 40;

// All in game milliseconds.
constexpr int MoveMargin = 40;         // a sprite outlives its time by up to a move
constexpr int BlastLifetime = 340;     // 300 ms, killed at the first move after
constexpr int LongestTimerCall = 200;  // the spawn clock runs on in steps of up to this
constexpr int FireCells = 12;          // a fire shot lights at most these

// The most fuel that one fire shot of this level gives one cell, new or topped up.
int FuelOfShot(int level) {
  return TArmsSprite::FireFuel(level) + TArmsSprite::FireFuelDraw - 1;
}

// No cell of a blast is stronger than its centre's full power.
int BlastHit(int power) {
  return TExploseSprite::Damage(power, TExploseSprite::FullCellLevel);
}

int BlastHitOfLevel(int level) {
  return BlastHit(TExploseSprite::PowerOfLevel(level));
}

// What the player left in the field, and how long it can last.
struct TLegacy {
  int ShotTime = 0;  // until the last shot in flight ends
  int Blasts = 0;    // blasts burning or still to come from shots and mines
  int FireShots = 0;
  std::int64_t ShotFuel = 0;  // what the fire shots may add to one cell, all together
  std::int64_t Fuel = 0;      // of every fire of the players' side, which the player's fire may take over
  int LongestOwnFuel = 0;
  int LongestFuel = 0;
  bool Spreads = false;  // a fire can grow and hand its fuel on
  bool Burns = false;    // the player has fire in the field or on its way
  std::int64_t ShotLife = 0;
  int StrongestHit = 0;

  // Blasts and fires may hit every tank that comes near; a shot only as long as it has life.
  bool HitsAround() const { return Blasts > 0 || Burns; }

  void AddShot(const TArmsSprite& shot) {
    ShotTime = std::max(ShotTime, std::max(shot.RangeTime, 0) + MoveMargin);
    StrongestHit = std::max(StrongestHit, std::min(shot.Life, TLifeSprite::MaxLife));
    ShotLife += shot.Life;
    if (shot.Weapon == TWeapon::Explosion) {
      ++Blasts;
      StrongestHit = std::max(StrongestHit, BlastHitOfLevel(shot.Level));
    }
    if (shot.Weapon == TWeapon::Fire) {
      AddFireShot(shot);
      Spreads |= shot.Level >= TFireSprite::SpreadingLevel;
      Burns = true;
      StrongestHit = std::max(StrongestHit, 1);
    }
  }

  // Of either player: a fire that the other player's shot feeds may pass to this player's fire.
  void AddFireShot(const TArmsSprite& shot) {
    ++FireShots;
    ShotFuel += FuelOfShot(shot.Level);
  }

  void AddFire(const TFireSprite& fire, bool own) {
    Fuel += std::max(fire.Fuel, 0);
    LongestFuel = std::max(LongestFuel, fire.Fuel);
    if (!own) return;
    LongestOwnFuel = std::max(LongestOwnFuel, fire.Fuel);
    Burns = true;
    Spreads |= fire.Level >= TFireSprite::SpreadingLevel && fire.Fuel >= TFireSprite::SpreadingFuel;
    StrongestHit = std::max(StrongestHit, 1);
  }

  void AddBlast(const TExploseSprite& blast) {
    ++Blasts;
    StrongestHit = std::max(StrongestHit, BlastHit(blast.Power));
  }

  // A mine holds nothing up, but it may go off, hit and blast while the rest lasts.
  void AddMine(const TMineSprite& mine) {
    ++Blasts;
    StrongestHit = std::max({StrongestHit, mine.Level - 1, BlastHitOfLevel(mine.Level)});
  }

  // Fires burn side by side. Only one that spreads can pass fuel on to cells that burn after it, and a fire
  // shot takes over the fire of either player that it tops up.
  std::int64_t FireTime() const {
    std::int64_t time = (FireShots > 0 ? LongestFuel : LongestOwnFuel) + ShotFuel;
    if (Spreads) time = Fuel + FireCells * ShotFuel;
    return time + MoveMargin * (1 + FireShots);
  }

  // Every moment counted as if only one of them were in the field.
  std::int64_t Lifetime() const { return ShotTime + std::int64_t{BlastLifetime} * Blasts + FireTime(); }
};

TLegacy Survey(const TWorld& world, int player) {
  TLegacy legacy;
  const TSprite& engine = world.Engine;
  for (int i = 0; i < engine.Count(); ++i) {
    const TSprite& sprite = engine.Items(i);
    if (sprite.IsDead()) continue;
    if (const auto* fire = dynamic_cast<const TFireSprite*>(&sprite); fire && fire->Side > ComputerSide) {
      legacy.AddFire(*fire, fire->Side == player);
    }
    const auto* shot = dynamic_cast<const TArmsSprite*>(&sprite);
    if (shot && shot->Dying) shot = nullptr;
    if (shot && shot->Side > ComputerSide && shot->Side != player && shot->Weapon == TWeapon::Fire)
      legacy.AddFireShot(*shot);
    if (sprite.Side != player) continue;
    if (shot) legacy.AddShot(*shot);
    if (const auto* blast = dynamic_cast<const TExploseSprite*>(&sprite)) legacy.AddBlast(*blast);
    if (const auto* mine = dynamic_cast<const TMineSprite*>(&sprite); mine && !mine->Exploded)
      legacy.AddMine(*mine);
  }
  return legacy;
}

// The enemies that may fall to what the player left.
struct TTargets {
  std::int64_t Count = 0;
  std::int64_t Life = 0;  // all that they have or can be given
  int HighestKind = 0;

  void Add(int kind, std::int64_t count, int life) {
    Count += count;
    Life += count * life;
    HighestKind = std::max(HighestKind, kind);
  }
};

// Only carriers and tanks in Memory of Sea take the items that raise life, make carriers or bring more tanks.
bool TakesItems(const TTankSprite& enemy) {
  return enemy.IsCarrier() || enemy.Armour == TArmour::MemoryOfSea;
}

// Items on the field that give every tank two life, and those that give one tank one.
TPoint LifeItems(const TWorld& world) {
  TPoint items;
  const TSprite& engine = world.Engine;
  for (int i = 0; i < engine.Count(); ++i) {
    const auto* cookie = dynamic_cast<const TCookieSprite*>(&engine.Items(i));
    if (!cookie || cookie->IsDead()) continue;
    if (cookie->Kind == TCookieKind::MaxSupplies) ++items.X;
    if (cookie->Kind == TCookieKind::LifeUp || cookie->Kind == TCookieKind::LevelUp) ++items.Y;
  }
  return items;
}

TTargets Targets(const TWorld& world, std::int64_t lifetime) {
  const TGeneral& state = world.GameState;
  TTargets targets;
  bool takers = false;
  for (const TTankSprite* tank : state.TankList()) {
    if (tank->IsPlayer() || tank->Dying || tank->Life <= 0) continue;
    targets.Add(tank->Kind, 1, tank->Life);
    takers |= TakesItems(*tank);
  }
  std::int64_t queued = 0;
  int queuedLife = 0;
  int queuedKind = 0;
  for (int kind = 0; kind < EnemyKindCount; ++kind) {
    if (state.EnemyCounts.at(kind) == 0) continue;
    queued += state.EnemyCounts.at(kind);
    queuedLife = std::max(queuedLife, EnemyKinds.at(kind).Life);
    queuedKind = FirstEnemyLook + kind;
    takers |= queuedKind % 2 != 0;
  }

  // The play rules bring in a batch when the spawn clock is due and set it a fixed time per tank later. Only
  // a taker of items can add to the queue, and only with kinds still queued or its own.
  const std::int64_t clock = lifetime + LongestTimerCall - state.SpawnTime;
  std::int64_t newcomers = clock < 0 ? 0 : clock / EnemyBatchTime + LargestEnemyBatch;
  if (!takers) newcomers = std::min(newcomers, queued);
  // A taker's own kind may join the queue; its life is at most the most a tank can have.
  if (newcomers > 0) targets.Add(queuedKind, newcomers, takers ? TLifeSprite::MaxLife : queuedLife);
  if (!takers) return targets;

  // Items that lie on the field, that a wall hides, and that each tank may drop as it dies, its own side's
  // included.
  const TPoint items = LifeItems(world);
  constexpr int HiddenSupplies = 1;
  const std::int64_t deaths = targets.Count + std::max(state.TotalLives(), 0);
  targets.Life += targets.Count * 2 * (items.X + HiddenSupplies) + items.Y + deaths;
  return targets;
}

}  // namespace

std::int64_t ScoreStillInReach(const TWorld& world, int player) {
  const TGeneral& state = world.GameState;
  const std::int64_t openRun = std::max(state.GetHits(player), 0);
  const TLegacy legacy = Survey(world, player);
  if (legacy.StrongestHit <= 0) return RunBonus(openRun);
  // The player's mines go on scoring for as long as anybody keeps the stage going.
  std::int64_t stageTime = legacy.Lifetime();
  for (int other = 1; other <= state.PlayerCount(); ++other) {
    if (other == player) continue;
    if (state.GetLives(other) > 0) return Unbounded;
    stageTime = std::max(stageTime, Survey(world, other).Lifetime());
  }
  const TTargets targets = Targets(world, stageTime);

  // A kill is worth (combo + 3) quarters of 5 x (damage + kind / 2 - 1).
  const std::int64_t quarter = 5 * (legacy.StrongestHit + targets.HighestKind / 2 - 1);
  std::int64_t kills = targets.Count;
  // Hits that leave a tank alive take at least their damage from its life; the last one may deal more.
  std::int64_t hits = targets.Life + kills * (legacy.StrongestHit - 1);
  if (!legacy.HitsAround()) {
    // A shot loses at least the damage that it deals, so it deals no more than its life, a kill at a time.
    kills = std::min(kills, legacy.ShotLife);
    hits = std::min(hits, legacy.ShotLife);
  }
  const std::int64_t combo = std::max(state.GetCombo(player), 0);
  const std::int64_t killScore = quarter * (kills * (combo + 3) + kills * (kills + 1) / 2);
  return killScore + RunBonus(openRun + hits);
}

}  // namespace tarnvik
