// Stands in for a tank that a mine has thrown: it spins through the air and puts the tank down with a blast.
#pragma once

#include "engine/image_sprite.h"

namespace tarnvik {

class TTankSprite;
class TWorld;

class TFlyingTank : public TImageSprite {
 public:
  // Takes the tank out of play. The launcher then sets the flight's figures.
  TFlyingTank(TSprite* parent, TWorld& world, TTankSprite& tank);
  ~TFlyingTank() override;

  // Puts the tank back into play, turned as the spin left it.
  void Land();

  void DoMove(int moveCount) override;

  TSpriteRef<TTankSprite> Tank;
  double VelocityX = 0;  // pixels per second
  double VelocityY = 0;
  double Altitude = 0;  // the picture is drawn (1 + Altitude) times its size
  double Spin = 0;      // 1/256 turns per second
  double Gravity = 0;
  double RiseSpeed = 0;
  double SpinChange = 0;
  int Level = 0;  // of the mine; 0 lands without a blast

 private:
  bool CarriesTank() const;

  TWorld& FWorld;
};

}  // namespace tarnvik
