#include "world/tanks/tank_sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/rounding.h"
#include "engine/sprite_engine.h"
#include "stage/chips.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/arms/mine_sprite.h"
#include "world/items/cookie_sprite.h"
#include "world/tanks/gun.h"
#include "world/tanks/hazards.h"
#include "world/tanks/kill_score.h"
#include "world/tanks/spoils.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr std::array PlayerSpeeds{1000, 1260, 1588, 2000};
constexpr std::array EnemySpeeds{150, 216, 300, 432, 600, 864, 1200, 1728, 2400};
constexpr int MaxEnemySpeedLevel = 4;  // the computer's levels go as far below 0
constexpr int TurningSpeed = 200;

constexpr int PlainZ = 2;
constexpr int ArmouredZ = 1;

// Each look has a row for each direction, and again in the colours of the hit flash.
constexpr int PictureRows = 2 * DirectionCount * LookCount;
constexpr int OverlayPatterns = 4;  // for each armour state

enum TBubbleRow { InvincibleRow, LongFreezeRow, ShortFreezeRow, BubbleRows };

}  // namespace

TTankSprite::TTankSprite(TSprite* parent, TWorld& world)
    : TLifeSprite(parent, world), Bubble(Add<TImageSprite>()) {
  SetImage(world.Image(TImage::TankOut));
  AnimLooped = true;
  AnimSpeed = 0.012;
  SetZ(PlainZ);
  Life = 2;

  Bubble.SetImage(world.Image(TImage::TankBubble));
  Bubble.Visible = false;
  Bubble.Collidable = false;
  Bubble.X = Bubble.Y = -8;
  Bubble.AnimCount /= BubbleRows;
  Bubble.AnimSpeed = 0.015;
  Bubble.AnimLooped = true;

  do {
    UniqueId = world.Random(std::numeric_limits<int>::max());
  } while (world.GameState.FindTank(UniqueId) != nullptr);
  world.GameState.AddTank(*this);
}

TTankSprite::~TTankSprite() {
  World().GameState.RemoveTank(*this);
}

void TTankSprite::Tick() {
  if (Dying || !Active) return;
  if (HasAppeared()) {
    if (Reload > -180) Reload -= 60;
    return;
  }
  AppearTime -= 33;
  if (!HasAppeared()) return;
  SetImage(World().Image(TImage::Tank));
  AnimCount /= PictureRows;
  AnimLooped = true;
  AnimSpeed = 0;
  ShowRow(Direction);
}

bool TTankSprite::TakesCommands(int freezeTime) const {
  return !Dying && !IsDead() && Active && freezeTime <= 0 && HasAppeared();
}

void TTankSprite::UpdateBubble(int freezeTime) {
  if (freezeTime > 0) {
    const TBubbleRow row = freezeTime > 5000   ? LongFreezeRow
                           : freezeTime > 1000 ? ShortFreezeRow
                                               : InvincibleRow;
    Bubble.AnimStart = row * Bubble.AnimCount;
  }
  Bubble.Visible = !Dying && (freezeTime > 1000 || InvincibleTime >= BlinkTime);
}

void TTankSprite::Control(TCommand command) {
  if (Dying) return;
  AnimSpeed = Speed / 100000.0;
  switch (command) {
    case TCommand::Up:
    case TCommand::Right:
    case TCommand::Down:
    case TCommand::Left:
      Steer(static_cast<TDirection>(command));
      break;
    case TCommand::Brake:
      Speed = std::max(0, Speed - Grip(2 * Accel));
      break;
    case TCommand::Fire:
    case TCommand::FireSpecial:
      if (Heat < HeatLimit && Reload <= 0)
        Fire(command == TCommand::FireSpecial && Ammo > 0 ? Weapon : TWeapon::Normal);
      break;
  }
}

void TTankSprite::Steer(TDirection toward) {
  if (toward == Direction) {
    Speed = std::min(Speed + Grip(Accel), MaxSpeed);
  } else {
    Speed -= Grip(2 * Accel);
    if (Speed <= TurningSpeed) {
      Direction = toward;
      Speed = TurningSpeed - Speed;
    }
  }
  ShowRow(toward);
}

int TTankSprite::Grip(int change) const {
  return OnIce ? change / 8 : change;
}

void TTankSprite::DoMove(int moveCount) {
  if (ShowsBody()) {
    CanMove = true;
    Collision();
  }
  // Asked again: an explosion that the collision set off must stay where the tank stood.
  if (ShowsBody()) {
    AnimateOverlay(moveCount);
    RunTimers(moveCount);
    if (Speed > 0) {
      Drive(moveCount);
    } else {
      Direction = ShownDirection();
    }
  }
  TLifeSprite::DoMove(moveCount);
}

void TTankSprite::RunTimers(int moveCount) {
  if (InvincibleTime > 0) {
    InvincibleTime -= moveCount;
    if (InvincibleTime <= 0) Invincible = false;
    if (IsBlinking() && Bubble.AnimStart == InvincibleRow) Bubble.Visible = false;
  }
  if (HitFlashTime > 0) {
    HitFlashTime -= moveCount;
    if (HitFlashTime <= 0) ShowRow(Direction);
  }
}

void TTankSprite::Drive(int moveCount) {
  const TPoint cell = Cell();
  const auto onIce = [&](int dx, int dy) {
    return IsIce(World().GroundMap.GetChip(cell.X + dx, cell.Y + dy)) ? 1 : 0;
  };
  OnIce = Armour != TArmour::AntiSkid && onIce(0, 0) + onIce(1, 0) + onIce(0, 1) + onIce(1, 1) >= 2;

  const TPoint way = DirectionStep(Direction);
  if (way.X == 0) {
    X = cell.X * CellSize;
  } else {
    Y = cell.Y * CellSize;
  }

  const double step = Speed / 10000.0 * moveCount;
  const double nextX = X + step * way.X;
  const double nextY = Y + step * way.Y;
  if (!CanEnter({Round((8 * way.X + nextX) / CellSize), Round((8 * way.Y + nextY) / CellSize)}))
    CanMove = false;
  if (CanMove) {
    X = nextX;
    Y = nextY;
  } else {
    Speed = 0;
  }
}

// Only the block's front edge counts, so a tank can always leave a wall that was built on it.
bool TTankSprite::CanEnter(TPoint block) const {
  const TPoint way = DirectionStep(Direction);
  return CanPass({block.X + (way.X > 0 ? 1 : 0), block.Y + (way.Y > 0 ? 1 : 0)}) &&
         CanPass({block.X + (way.X < 0 ? 0 : 1), block.Y + (way.Y < 0 ? 0 : 1)});
}

bool TTankSprite::CanPass(TPoint cell) const {
  return !BlocksTanks(World().WallMap.GetChip(cell.X, cell.Y)) &&
         (Armour == TArmour::Amphibious || World().GroundMap.GetChip(cell.X, cell.Y) < ChipWater);
}

TPoint TTankSprite::Cell() const {
  return {Round(X / CellSize), Round(Y / CellSize)};
}

void TTankSprite::DoCollision(TSprite& other, bool& done) {
  done = true;
  if (dynamic_cast<TTankSprite*>(&other) || dynamic_cast<TFlagSprite*>(&other)) {
    if (IsAhead(other)) CanMove = false;
  } else if (auto* mine = dynamic_cast<TMineSprite*>(&other)) {
    TouchMine(*this, *mine);
  } else if (const auto* fire = dynamic_cast<TFireSprite*>(&other)) {
    TouchFire(*this, *fire);
  } else if (auto* cookie = dynamic_cast<TCookieSprite*>(&other)) {
    // A mine or a fire met earlier in this walk may have destroyed the tank: a wreck takes nothing.
    if (!Dying) cookie->PickUp(*this);
  }
}

// Tanks that lie almost on top of each other are not ahead of each other, so they can drive apart.
bool TTankSprite::IsAhead(const TSprite& other) const {
  const TPoint way = DirectionStep(Direction);
  const double dx = other.X - X;
  const double dy = other.Y - Y;
  return dx * way.X + dy * way.Y >= 8 && std::abs(dx * way.Y + dy * way.X) <= 24;
}

void TTankSprite::Fire(TWeapon weapon) {
  if (weapon != TWeapon::Mine) {
    FireShot(*this, weapon);
  } else if (LayMine(*this)) {
    Speed = std::min(Speed, TurningSpeed);
  } else {
    return;
  }
  Heat += WeaponInfo(weapon).Heat;
  Reload += WeaponInfo(weapon).Reload * (6 - SpeedLevel);
  if (weapon != TWeapon::Normal) SetAmmo(Ammo - 1);
  if (weapon != TWeapon::Normal || IsPlayer())
    World().PlaySound(SoundAfter(TSound::ShotNormal, static_cast<int>(weapon)));
}

void TTankSprite::Hit(int damage, int attackerSide) {
  if (!IsHurtBy(damage)) return;
  SetLife(Life - damage);
  World().GameState.AddHits(attackerSide, damage);
  if (Life > 0) {
    HitFlashTime = 250;
    World().PlaySound(TSound::HitTank);
    if (Active) LoseUpgrade(*this);
  } else if (attackerSide > ComputerSide) {
    ScoreKill(*this, damage, attackerSide);
  }
}

void TTankSprite::Die() {
  if (Dying) return;
  World().PlaySound(SoundAfter(TSound::ExploseShort1, World().Random(2)));
  DropCargo(*this);
  Flash = true;
  Armour = TArmour::None;
  Bubble.Visible = false;

  const int oldWidth = Width;
  const int oldHeight = Height;
  SetImage(World().Image(TImage::Burst48));
  AnimSpeed = 0.015;
  X += (oldWidth - Width) / 2.0;
  Y += (oldHeight - Height) / 2.0;
  UpdateHud(THudItem::Lives, true);
  TLifeSprite::Die();
}

void TTankSprite::SetSpeed(int level) {
  int speed = 0;
  if (IsPlayer()) {
    const int oldLevel = std::exchange(SpeedLevel, std::clamp(level, 0, MaxPlayerSpeedLevel));
    speed = PlayerSpeeds.at(SpeedLevel);
    if (SpeedLevel != oldLevel) UpdateHud(THudItem::Speed, true);
    FollowLevels();
  } else {
    SpeedLevel = std::clamp(level, -MaxEnemySpeedLevel, MaxEnemySpeedLevel);
    speed = EnemySpeeds.at(SpeedLevel + MaxEnemySpeedLevel);
  }
  MaxSpeed = speed * 650 / 1000;
  Accel = speed * 60 / 1000;
  if (Slowed) MaxSpeed /= 4;
}

void TTankSprite::SetSlowed(bool value) {
  if (value == Slowed) return;
  Slowed = value;
  SetSpeed(SpeedLevel);
}

void TTankSprite::SetPower(int level) {
  if (level == PowerLevel) return;
  PowerLevel = std::clamp(level, 0, MaxPowerLevel);
  HeatLimit = PowerLevel * 8 + 24;
  UpdateHud(THudItem::Power, true);
  FollowLevels();
}

// Each player has a plain look and, one higher, an upgraded one.
void TTankSprite::FollowLevels() {
  if (Kind < FirstEnemyLook) SetKind((Kind & ~1) + (SpeedLevel + PowerLevel >= 3 ? 1 : 0));
}

void TTankSprite::SetKind(int value) {
  Kind = std::clamp(value, 0, LookCount - 1);
  ShowRow(Direction);
}

void TTankSprite::SetDirection(TDirection value) {
  Direction = value;
  ShowRow(Direction);
}

void TTankSprite::SetInvincible(int milliseconds) {
  InvincibleTime = milliseconds;
  Invincible = milliseconds > 0;
  if (milliseconds >= BlinkTime) {
    Bubble.AnimStart = InvincibleRow;
    Bubble.Visible = true;
  }
}

void TTankSprite::SetWeapon(TWeapon weapon) {
  if (weapon == Weapon) return;
  Weapon = weapon;
  UpdateHud(THudItem::Weapon, true);
}

void TTankSprite::SetAmmo(int count) {
  if (count == Ammo) return;
  Ammo = std::clamp(count, 0, MaxAmmoPickUps * WeaponInfo(Weapon).Ammo);
  UpdateHud(THudItem::Weapon, false);
}

void TTankSprite::SetArmour(TArmour state) {
  if (state == Armour) return;
  Armour = state;
  UpdateHud(THudItem::Armour, true);
  SetZ(state == TArmour::None ? PlainZ : ArmouredZ);
}

void TTankSprite::UpdateHud(THudItem item, bool blink) {
  World().GameState.UpdateHud(Side, item, blink);
}

// The pictures of the appearance and of the explosion have no rows: choosing one would blank them.
void TTankSprite::ShowRow(TDirection direction, bool flash) {
  if (!ShowsBody()) return;
  AnimStart = ((static_cast<int>(direction) + (flash ? DirectionCount : 0)) * LookCount + Kind) * AnimCount;
}

TDirection TTankSprite::ShownDirection() const {
  return static_cast<TDirection>(AnimStart / (AnimCount * LookCount) % DirectionCount);
}

bool TTankSprite::IsBlinking() const {
  return InvincibleTime > 0 && InvincibleTime < BlinkTime;
}

bool TTankSprite::IsShown() const {
  return Flash || !IsBlinking();
}

void TTankSprite::AnimateOverlay(int moveCount) {
  if (Armour == TArmour::None) return;
  const bool cycles = Armour == TArmour::Amphibious || Armour == TArmour::MemoryOfSea;
  const double pattern =
      cycles ? FloatMod(OverlayFrame + moveCount * 3 / 1000.0, OverlayPatterns) : static_cast<int>(Direction);
  OverlayFrame = pattern + (static_cast<int>(Armour) - 1) * OverlayPatterns;
}

std::optional<TOverlayRecord> TTankSprite::GetOverlayRecord() const {
  if (!ShowsBody() || Armour == TArmour::None) return std::nullopt;
  int lead = -2;
  if (Armour == TArmour::Shield) {
    lead = 4;
  } else if (Armour != TArmour::MemoryOfSea && (OnIce || Speed == 0)) {
    lead = -1;
  }
  const TPoint way = DirectionStep(Direction);
  const TRect box = Box();
  return TOverlayRecord{box.Left + lead * way.X, box.Top + lead * way.Y, TImage::TankArmour,
                        Trunc(OverlayFrame)};
}

TRect TTankSprite::Box() const {
  return Bounds(Trunc(WorldX()), Trunc(WorldY()), Width, Height);
}

TRect TTankSprite::GetBoundsRect() const {
  const TRect box = Box();
  const int margin = Invincible ? 6 : -3;
  return {box.Left - margin, box.Top - margin, box.Right + margin, box.Bottom + margin};
}

// The overlay sticks out of the tank's box; what is not repainted would stay behind as a trail.
TRect TTankSprite::GetDrawRect() const {
  const auto overlay = GetOverlayRecord();
  return overlay ? RectUnion(Box(), Bounds(overlay->X, overlay->Y, TankSize, TankSize)) : Box();
}

// A tank that stands still must go on blinking and showing its overlay's frames.
std::size_t TTankSprite::GetDrawLook() const {
  const auto overlay = GetOverlayRecord();
  const std::size_t look = TImageSprite::GetDrawLook() * 31 + (overlay ? overlay->Frame + 1 : 0);
  return look * 4 + (IsBlinking() ? 2 : 0) + (Flash ? 1 : 0);
}

TRect TTankSprite::GetShieldRect() const {
  constexpr std::array<TRect, DirectionCount> Bands{Bounds(-8, -8, 48, 16), Bounds(24, -8, 16, 48),
                                                    Bounds(-8, 24, 48, 16), Bounds(-8, -8, 16, 48)};
  return Bands.at(static_cast<std::size_t>(Direction)).Moved(Trunc(X), Trunc(Y));
}

void TTankSprite::DoDraw() {
  if (!NeedRedraw) return;
  const int frame = Trunc(AnimPos) + AnimStart;
  if (ShowsBody() && HitFlashTime > 0) {
    Flash = !Flash;
    ShowRow(Direction, Flash);
  } else if (ShowsBody() && IsBlinking()) {
    Flash = !Flash;
    Alpha = Flash ? OpaqueAlpha : 0;
    if (!Flash) return;
  }
  if (const auto overlay = GetOverlayRecord()) {
    World().Image(overlay->ImageNo).Draw(*Engine()->Surface(), overlay->X, overlay->Y, overlay->Frame);
  }
  DrawPlain(Box(), frame);
}

}  // namespace tarnvik
