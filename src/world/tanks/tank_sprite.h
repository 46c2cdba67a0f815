// What the players' and the computer's tanks share: driving, equipment, damage and drawing.
#pragma once

#include <cstdint>
#include <optional>

#include "base/rect.h"
#include "world/directions.h"
#include "world/tanks/enemy_kinds.h"
#include "world/tanks/equipment.h"
#include "world/tanks/life_sprite.h"

namespace tarnvik {

enum class THudItem : std::uint8_t;

inline constexpr int TankSize = 32;

// The driving commands carry the numbers of their directions.
enum class TCommand : std::uint8_t { Up, Right, Down, Left, Brake, Fire, FireSpecial };

constexpr TCommand DriveCommand(TDirection direction) {
  return static_cast<TCommand>(direction);
}

// Where and how a tank's armour is painted, in surface pixels.
struct TOverlayRecord {
  int X;
  int Y;
  TImage ImageNo;
  int Frame;
};

// Read the public fields freely; change those that have a setter through it.
class TTankSprite : public TLifeSprite {
 public:
  TTankSprite(TSprite* parent, TWorld& world);
  ~TTankSprite() override;

  // The tank's thinking, every 40 ms of game time.
  virtual void Tick();
  void Control(TCommand command);
  void Fire(TWeapon weapon);
  void Hit(int damage, int attackerSide) override;
  void Die() override;

  void SetSpeed(int level);
  void SetSlowed(bool value);
  void SetPower(int level);
  void SetKind(int value);
  void SetDirection(TDirection value);
  void SetInvincible(int milliseconds);
  void SetWeapon(TWeapon weapon);
  void SetAmmo(int count);
  void SetArmour(TArmour state);

  bool IsPlayer() const { return Side > 0; }
  bool HasAppeared() const { return AppearTime <= 0; }
  // The odd looks are the computer's carriers and the players' upgraded tanks.
  bool IsCarrier() const { return Kind % 2 != 0; }
  bool SurvivesBlast(int level) const { return Invincible || level < Life; }
  // The top-left cell of the 2 x 2 block that the tank stands on.
  TPoint Cell() const;
  // While the tank brakes for a turn, it is already shown facing the new way.
  TDirection ShownDirection() const;
  // Whether the tank could drive over the cell.
  bool CanPass(TPoint cell) const;
  TRect GetShieldRect() const;

  // False in the hidden half of the blink that ends invincibility.
  bool IsShown() const;
  std::optional<TOverlayRecord> GetOverlayRecord() const;

  TRect GetBoundsRect() const override;
  TRect GetDrawRect() const override;
  std::size_t GetDrawLook() const override;
  void DoCollision(TSprite& other, bool& done) override;
  void DoDraw() override;
  void DoMove(int moveCount) override;

  bool Flash = false;
  int ShotCounter = 0;
  int HitFlashTime = 0;
  int InvincibleTime = 0;
  int AppearTime = 1000;
  TWeapon Weapon = TWeapon::Normal;
  int Speed = 0;  // 1/10000 pixel per millisecond
  int MaxSpeed = 0;
  int Accel = 0;
  TDirection Direction = TDirection::Up;
  bool OnIce = false;
  bool Slowed = false;
  int HeatLimit = 0;
  int Heat = 0;  // rises with each shot and falls when the shot ends
  int Reload = 0;
  bool CanMove = false;
  double OverlayFrame = 0;
  int Kind = 0;  // the look, 0..LookCount - 1
  TImageSprite& Bubble;
  int Ammo = 0;
  int UniqueId = 0;
  // Out of range at first, so that the first setter call always applies.
  int SpeedLevel = -10;
  int PowerLevel = -10;
  bool Active = true;  // false while a mine throws the tank
  TArmour Armour = TArmour::None;

 protected:
  void UpdateHud(THudItem item, bool blink);
  // freezeTime is what is left of the freeze of this tank's side.
  void UpdateBubble(int freezeTime);
  bool TakesCommands(int freezeTime) const;

 private:
  // With less invincibility left than this the tank blinks in place of showing its bubble.
  static constexpr int BlinkTime = 3000;

  void Steer(TDirection toward);
  int Grip(int change) const;
  void RunTimers(int moveCount);
  void Drive(int moveCount);
  bool CanEnter(TPoint block) const;
  bool IsAhead(const TSprite& other) const;
  void FollowLevels();

  bool ShowsBody() const { return HasAppeared() && !Dying; }
  void ShowRow(TDirection direction, bool flash = false);
  bool IsBlinking() const;
  void AnimateOverlay(int moveCount);
  TRect Box() const;
};

}  // namespace tarnvik
