// A burning cell. It lights the trees beside it, melts ice, and spreads while it has plenty of fuel.
#pragma once

#include "engine/image_sprite.h"

namespace tarnvik {

class TWorld;

class TFireSprite : public TImageSprite {
 public:
  // A fire of a tank's side spreads, and hands fuel on, from this level and this much fuel.
  static constexpr int SpreadingLevel = 1;
  static constexpr int SpreadingFuel = 7000;

  // A hidden, neutral fire, not yet on any cell.
  TFireSprite(TSprite* parent, TWorld& world);
  ~TFireSprite() override;

  void SetSide(int value);
  // Moves the fire onto a cell and enters it in the fire grid of its side.
  void Place(TPoint cell);

  void DoMove(int moveCount) override;

  // All in milliseconds.
  int Fuel;
  int BurnTimer;         // until the trees beside it catch fire
  int SpreadTimer;       // runs only while the fire can spread
  int StartDelay = 100;  // until it shows and burns tanks
  int Level = 0;

 private:
  TPoint Cell() const;
  void Spread();
  void BurnSurroundings();
  void LeaveGrid();

  TWorld& FWorld;
};

}  // namespace tarnvik
