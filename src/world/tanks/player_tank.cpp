#include "world/tanks/player_tank.h"

#include "platform/input/dx_input.h"
#include "world/world.h"

namespace tarnvik {
namespace {

TCommand DrivingCommand(TInputStates held) {
  if (held.Has(TInputState::Up)) return TCommand::Up;
  if (held.Has(TInputState::Down)) return TCommand::Down;
  if (held.Has(TInputState::Left)) return TCommand::Left;
  if (held.Has(TInputState::Right)) return TCommand::Right;
  return TCommand::Brake;
}

}  // namespace

TPlayerTank::TPlayerTank(TSprite* parent, TWorld& world, int side) : TTankSprite(parent, world) {
  SetInvincible(5000);
  Side = side;
  SetSpeed(0);
  SetPower(0);
}

void TPlayerTank::SetLife(int value) {
  if (value == Life) return;
  TTankSprite::SetLife(value);
  SetSpeed(SpeedLevel);
  UpdateHud(THudItem::Life, true);
}

void TPlayerTank::Die() {
  if (Dying) return;
  TGeneral& state = World().GameState;
  if (Armour == TArmour::MemoryOfSea) state.KeepCarryOver(Side);
  state.SetLives(Side, state.GetLives(Side) - 1);
  state.SetTank(Side, nullptr);
  for (const THudItem item :
       {THudItem::Life, THudItem::Weapon, THudItem::Speed, THudItem::Power, THudItem::Armour}) {
    UpdateHud(item, false);
  }
  state.AddPlayer(Side, false);
  TTankSprite::Die();
}

void TPlayerTank::Tick() {
  TTankSprite::Tick();
  UpdateBubble(World().PlayerFreezeTime);
  if (!Input || !TakesCommands(World().PlayerFreezeTime)) return;

  Control(DrivingCommand(Input->States));
  if (Input->States.Has(TInputState::Button2)) {
    Control(TCommand::FireSpecial);
  } else if (Input->States.Has(TInputState::Button1)) {
    Control(TCommand::Fire);
  }
}

}  // namespace tarnvik
