// A bonus item: it flies to its place, blinks while it waits, and is taken or fades away.
#pragma once

#include "world/animation/auto_sprite.h"
#include "world/items/cookie_kind.h"

namespace tarnvik {

class TTankSprite;
class TWorld;

class TCookieSprite : public TAutoSprite {
 public:
  // The item comes to rest at (x, y), wherever the caller moves it first. It waits for `blinks` seconds.
  TCookieSprite(TSprite* parent, TWorld& world, int x, int y, int blinks);

  void SetKind(TCookieKind value);
  // Applies the item to the tank that touched it; a computer tank leaves most items lying.
  void PickUp(TTankSprite& tank);
  void RemoveSelf() override;

  TCookieKind Kind = TCookieKind::SpeedUp;

 private:
  void FlyOff(int takerSide);
  void ShowName(bool fromRight);
};

// A new item that flies from (x, y) to a random place on the field.
void ThrowCookie(TWorld& world, TCookieKind kind, double x, double y, int blinks);

}  // namespace tarnvik
