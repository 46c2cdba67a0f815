// A shot: it flies straight, eats into walls and trades life with whatever hostile it touches.
#pragma once

#include "world/directions.h"
#include "world/tanks/equipment.h"
#include "world/tanks/life_sprite.h"

namespace tarnvik {

class TTankSprite;

// Life is the shot's strength: how much wall it breaks and how much damage it deals.
class TArmsSprite : public TLifeSprite {
 public:
  TArmsSprite(TSprite* parent, TWorld& world, TWeapon weapon);

  // A fire shot gives each cell it lights this much fuel, and a random part of up to FireFuelDraw more.
  static constexpr int FireFuel(int level) { return 1750 + 1500 * level; }
  static constexpr int FireFuelDraw = 500;

  void SetDirection(TDirection value);
  // The shooter's power level; it makes armour-piercing and explosive shots stronger.
  void SetLevel(int value);
  // Damages one cell of the wall map and returns the life that this costs the shot.
  int HitWall(int x, int y);

  TRect GetBoundsRect() const override;
  TRect GetDrawRect() const override;
  void DoCollision(TSprite& sprite, bool& done) override;
  void DoMove(int moveCount) override;
  void Die() override;

  int RangeTime;  // milliseconds of flight left
  TWeapon Weapon;
  TDirection Direction = TDirection::Up;
  int Speed;  // 1/30000 pixel per millisecond
  int ShooterId = 0;
  int Level = 0;
  int Drift = 0;  // sideways, in 1/35 of the forward step

 private:
  void Fly(int moveCount);
  // From a shot at (x, y).
  int HitWalls(double x, double y);
  void MeetShield(TTankSprite& tank);
  void Provoke(TLifeSprite& survivor);
  void Blast();
  void SpreadFire();
  void Ignite(TPoint cell, TPoint offset);
};

}  // namespace tarnvik
