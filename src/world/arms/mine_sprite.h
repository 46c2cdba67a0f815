// A mine. It arms itself after it is laid; the computer's mines show only near the players and their flag.
#pragma once

#include "engine/image_sprite.h"

namespace tarnvik {

class TWorld;

class TMineSprite : public TImageSprite {
 public:
  // The layer gives it its side and position and enters it in the mine grid.
  TMineSprite(TSprite* parent, TWorld& world);
  ~TMineSprite() override;

  void SetLevel(int value);
  void Explode();

  void DoMove(int moveCount) override;

  int Level = 0;
  bool Exploded = false;

 private:
  void FadeByDistance();

  TWorld& FWorld;
};

}  // namespace tarnvik
