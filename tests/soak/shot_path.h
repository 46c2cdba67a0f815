// The flight of a shot of the normal gun as the game flies it, worked out ahead: what a player would see
// coming before pulling the trigger.
#pragma once

#include <optional>
#include <vector>

#include "base/rect.h"
#include "world/directions.h"

namespace tarnvik {

class TFlagSprite;
class TSprite;
class TTankSprite;
class TWorld;

// How a flight is worked out: to aim, so that what it meets is met whatever the gun's stray; or to prove that
// nothing can meet a target, so that whatever may meet it does, at any range.
enum class TShotModel : bool { Aim, Proof };

// A tank or the flag as a shot meets it, where it stands or shifted by whole cells. To aim, its box is
// narrowed by the stray of the shots of a strong gun; to prove, widened past the shot's own.
struct TShotTarget {
  const TSprite* Sprite;
  TPoint Cell;
  TRect Box;
  std::optional<TRect> Shield;  // the band before its front that stops shots
};

TShotTarget ShotTarget(const TTankSprite& tank, TPoint shift = {}, TShotModel model = TShotModel::Aim);
TShotTarget ShotTarget(const TFlagSprite& flag);
std::vector<TShotTarget> ShotTargets(const std::vector<const TTankSprite*>& tanks);

// What a shot meets first, if anything: a tank, maybe at its front shield, or the flag.
struct TShotFlight {
  const TSprite* Met = nullptr;
  bool Shielded = false;
};

// Whether the special weapon in the tank's hand, with shots left, gets where the normal gun does not: the
// fire that a fire shot spreads and a blast reach around front shields, a heavy shot breaks them.
bool BeatsShields(const TTankSprite& tank);

// A wall that the normal gun wears away.
bool IsShotThrough(int chip);

// Whether a tank could drive into the cell once the players' shots have worn its wall away: water and the
// walls that no normal shot breaks stay in the way.
bool CanDriveOnceWorn(TWorld& world, const TTankSprite& tank, TPoint cell);

// The spots of the enemy mines strong enough to throw a tank that touches them.
std::vector<TPoint> ThrowingMines(TWorld& world);
inline constexpr int ThrowingMineLevel = 2;

enum class TWallsInWay : bool {
  AsTheyAre,
  // Bricks and steel do not stop the shot, as they do not once enough shots have worn them away.
  WornAway,
};

enum class TShotStart : bool {
  // The tank has turned and driven into the middle of its lane, as driving that way takes it.
  InLane,
  // The shot leaves as the tank starts to turn, from where it stands: it is shown facing the new way at once.
  AtTheTurn,
};

// Follows a shot fired by a tank that stands at (x, y) and turns toward `way`, move by move, until it meets
// one of the targets, a wall stops it or its range ends; to prove, a range that no gun has stops nothing.
// `aside` moves the shot across its way of flight, as a strong gun strays.
TShotFlight FollowShot(TWorld& world, double x, double y, TDirection way,
                       const std::vector<TShotTarget>& targets, TWallsInWay walls = TWallsInWay::AsTheyAre,
                       TShotStart start = TShotStart::InLane, TShotModel model = TShotModel::Aim,
                       int aside = 0);

// How far aside from the middle of its lane a shot of the tank's gun may stray.
int GunStray(const TTankSprite& tank);

}  // namespace tarnvik
