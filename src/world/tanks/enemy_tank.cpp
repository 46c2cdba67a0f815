#include "world/tanks/enemy_tank.h"

#include "stage/chips.h"
#include "world/arms/flag_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int MoveCommands = 5;  // the four directions and the brake
constexpr int TankZLevels = 3;

TRouteMode RouteModeOf(TArmour armour) {
  if (armour == TArmour::Amphibious) return TRouteMode::Amphibious;
  return armour == TArmour::AntiSkid ? TRouteMode::AntiSkid : TRouteMode::Normal;
}

// A wanderer neither brakes twice nor turns back, unless back is down, toward the flag.
bool MayFollow(TCommand last, TCommand next) {
  if (next == TCommand::Brake) return last != TCommand::Brake;
  return next == TCommand::Down || static_cast<int>(next) != (static_cast<int>(last) + 2) % DirectionCount;
}

}  // namespace

TEnemyTank::TEnemyTank(TSprite* parent, TWorld& world)
    : TTankSprite(parent, world), Command(static_cast<TCommand>(world.Random(4) + 1)) {
  SetInvincible(750);
  Side = ComputerSide;
  SetSpeed(0);
  SetPower(0);
  SetKind(FirstEnemyLook);
}

void TEnemyTank::DoCollision(TSprite& other, bool& done) {
  TTankSprite::DoCollision(other, done);
  const auto* flag = dynamic_cast<TFlagSprite*>(&other);
  if (flag && flag->Invincible) SetLife(0);
}

void TEnemyTank::Die() {
  if (Dying) return;
  --World().GameState.EnemiesOnField;
  TTankSprite::Die();
}

void TEnemyTank::Tick() {
  TTankSprite::Tick();
  UpdateBubble(World().EnemyFreezeTime);
  SetZ(Z() % TankZLevels + (Bubble.Visible ? TankZLevels : 0));
  if (!TakesCommands(World().EnemyFreezeTime)) return;

  const int turnPeriod = World().DifficultyParams.TurnPeriod;
  const int period = IsCarrier() ? turnPeriod : 3 * turnPeriod / 2;
  ++TickCount;
  // A tank that was just hit holds its course and fires back faster.
  const bool stung = HitFlashTime > 0;
  if (!stung && !(Smart && FollowRoute())) Wander(period);
  Control(Command);
  FireAtRandom(stung ? period / 2 : period);
}

// False when the route map knows no way from here.
bool TEnemyTank::FollowRoute() {
  if (!IsAligned()) return true;
  const TPoint cell = Cell();
  int best = RouteSum(cell.X, cell.Y);
  if (best >= 4 * RouteImpassable) return false;

  Command = TCommand::Brake;
  for (int d = 0; d < DirectionCount; ++d) {
    const TPoint way = DirectionStep(static_cast<TDirection>(d));
    const int sum = RouteSum(cell.X + way.X, cell.Y + way.Y);
    if (sum < best || (sum == best && World().Random(3) == 0)) {
      best = sum;
      Command = static_cast<TCommand>(d);
    }
  }
  return true;
}

// A turn is only worth deciding in the half cell before a grid line.
bool TEnemyTank::IsAligned() const {
  const TPoint cell = Cell();
  const TPoint way = DirectionStep(Direction);
  return Speed == 0 || (cell.X * CellSize - X) * way.X + (cell.Y * CellSize - Y) * way.Y >= 0;
}

int TEnemyTank::RouteSum(int x, int y) const {
  const auto cost = [&](int dx, int dy) { return World().RouteMap(RouteModeOf(Armour)).Get(x + dx, y + dy); };
  return cost(0, 0) + cost(1, 0) + cost(0, 1) + cost(1, 1);
}

void TEnemyTank::Wander(int period) {
  if (Speed != 0 && StaysOnField(DriveCommand(Direction)) && !IsDue(period)) return;
  TCommand next{};
  do {
    next = static_cast<TCommand>(World().Random(MoveCommands));
  } while (!StaysOnField(next) || !MayFollow(Command, next));
  Command = next;
}

bool TEnemyTank::StaysOnField(TCommand command) const {
  const TPoint cell = Cell();
  switch (command) {
    case TCommand::Up:
      return cell.Y > 1;
    case TCommand::Right:
      return cell.X < FieldWidth - 1;
    case TCommand::Down:
      return cell.Y < FieldHeight - 1;
    case TCommand::Left:
      return cell.X > 1;
    default:
      return true;
  }
}

// Special shots come in bursts: a normal shot primes the counter, the next special shot drops it, and each
// one after that shortens it until it runs out.
void TEnemyTank::FireAtRandom(int period) {
  const int pause = 3 * period;
  if (IsDue(period)) {
    Control(TCommand::Fire);
    FireCounter = pause;
  } else if (IsDue(FireCounter)) {
    const bool savesMine = Weapon == TWeapon::Mine && World().Random(5) != 0;
    Control(savesMine ? TCommand::Fire : TCommand::FireSpecial);
    if (FireCounter < 2) {
      FireCounter = pause;
    } else if (FireCounter < pause) {
      --FireCounter;
    } else {
      FireCounter = World().DifficultyParams.FireReset + 6;
    }
  }
}

// True once in `period` ticks on average.
bool TEnemyTank::IsDue(int period) {
  return World().Random(period) == TickCount % period;
}

}  // namespace tarnvik
