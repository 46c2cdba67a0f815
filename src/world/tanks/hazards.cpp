#include "world/tanks/hazards.h"

#include "world/arms/fire_sprite.h"
#include "world/arms/flying_tank.h"
#include "world/arms/mine_sprite.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

bool IsSlowedBy(const TTankSprite& tank, int mineLevel) {
  if (tank.Invincible || tank.Armour == TArmour::AntiSkid) return false;
  return mineLevel >= (tank.Armour == TArmour::MemoryOfSea ? 3 : 1);
}

// Armour is lost in place of some or all of the damage.
void TakeMineDamage(TTankSprite& tank, const TMineSprite& mine) {
  const TArmour armour = tank.Armour;
  tank.SetArmour(TArmour::None);
  if (armour != TArmour::AntiSkid) tank.Hit(mine.Level - (armour == TArmour::None ? 1 : 2), mine.Side);
}

void Throw(TTankSprite& tank, const TMineSprite& mine) {
  tank.Active = false;
  if (!tank.Invincible) TakeMineDamage(tank, mine);

  auto& flight = tank.Engine()->Add<TFlyingTank>(tank.World(), tank);
  flight.Level = mine.Level;
  flight.Side = mine.Side;
  flight.VelocityX = (tank.X - mine.X + (tank.Width - mine.Width) / 2.0) * 5;
  flight.VelocityY = (tank.Y - mine.Y + (tank.Height - mine.Height) / 2.0) * 5;
  flight.RiseSpeed = mine.Level + 2;
  flight.Gravity = -5;
  const int turn = tank.World().Random(2) == 0 ? -1 : 1;
  flight.Spin = turn * 200 * mine.Level;
  flight.SpinChange = turn * -55;
}

}  // namespace

void TouchMine(TTankSprite& tank, TMineSprite& mine) {
  if ((tank.Armour == TArmour::AntiSkid && mine.Level != MaxPowerLevel) || SameSide(tank, mine)) return;
  mine.Explode();
  // Something touched earlier in this move may have destroyed or thrown the tank.
  if (!tank.Collidable) return;
  if (IsSlowedBy(tank, mine.Level)) tank.SetSlowed(true);
  if (mine.Level >= 2 && tank.Armour != TArmour::MemoryOfSea) Throw(tank, mine);
}

void TouchFire(TTankSprite& tank, const TFireSprite& fire) {
  if (tank.HurtDelay > 0 || fire.StartDelay > 0 || SameSide(tank, fire)) return;
  tank.Hit(1, fire.Side);
  tank.HurtDelay = fire.Side == NeutralSide ? 1500 : 750;
}

}  // namespace tarnvik
