#include "world/items/cookie_sprite.h"

#include <string_view>

#include "stage/chips.h"
#include "world/animation/string_sprite.h"
#include "world/items/cookie_effects.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr int CookieZ = 11;
constexpr int NameZ = 12;

// Code 255 (\377) breaks the line.
constexpr std::array<std::string_view, CookieKindCount> CookieNames{
    "Speed Up",
    "Armor Up",
    "Power Up",
    "LEVEL UP",
    " MAX \377Speed\377Power",
    "[ AmphiTank ]",
    "[ AntiSkid ]",
    "[ Shield of Moon ]",
    "[ Memory of Sea ]",
    "+ 200",
    "+ 500",
    "+1000",
    "+2000",
    "Who PA Who",
    "Flag On Guard",
    "Hold Enemy",
    "Bomb !!",
    "+1 UP !!!",
    "  MAX  \377Caisson\377 Armor ",
    "Caisson",
    "[ Rapid Gun ]",
    "[ Fire Gun ]",
    "[ AP Gun ]",
    "[ Explosion Gun ]",
    "[ Mine ]",
};

struct TExit {
  int X;
  int Y;
  int Alpha;
};

// A taken item flies to where its effect shows: the enemy's edge, the flag or a corner of the player's
// display.
TExit ExitOf(TCookieKind kind, int takerSide) {
  using enum TCookieKind;
  if (takerSide <= ComputerSide) return {320, -16, 64};
  if (kind >= GuardFlag && kind <= Bomb) return {320, 464, 64};
  const bool showsAtTop = (kind >= Score200 && kind <= Score2000) || kind == ExtraLife;
  return {takerSide * 660 - 670, showsAtTop ? -10 : 490, 0};
}

void AddBlinks(TAutoSprite& sprite, TKeyFrame frame, int count, int firstAlpha, int secondAlpha) {
  for (int i = 0; i < 2 * count; ++i) {
    frame.Alpha = i % 2 == 0 ? firstAlpha : secondAlpha;
    sprite.AddKeyFrame(frame);
  }
}

}  // namespace

TCookieSprite::TCookieSprite(TSprite* parent, TWorld& world, int x, int y, int blinks)
    : TAutoSprite(parent, world) {
  SetImage(world.Image(TImage::Cookie));
  Effects = true;
  X = x;
  Y = y;
  Alpha = 128;
  SetZ(CookieZ);
  Collidable = false;

  TKeyFrame frame = MakeKeyFrame();
  frame.Duration = 250;
  AddBlinks(*this, frame, 2, 255, 128);
  frame.Duration = 500;
  TKeyFrame arming = frame;
  arming.Alpha = 256;
  arming.OnReached = [](TAutoSprite& cookie) { cookie.Collidable = true; };
  AddKeyFrame(arming);
  AddBlinks(*this, frame, blinks, 192, 256);
  AddBlinks(*this, frame, 5, 64, 128);
  OnFramesDone = &TAutoSprite::RemoveSelf;
  ++world.GameState.CookiesOnField;
}

void TCookieSprite::SetKind(TCookieKind value) {
  Kind = value;
  AnimStart = static_cast<int>(value);
}

void TCookieSprite::PickUp(TTankSprite& tank) {
  if (!MayTake(tank, Kind)) return;
  Collidable = false;
  if (static_cast<int>(Kind) >= CookieKindCount) {
    RemoveSelf();
    return;
  }
  ApplyCookie(tank, Kind);
  World().GameState.AddScore(tank.Side, 100);
  tank.SetInvincible(tank.InvincibleTime + 1000);
  World().PlaySound(TSound::GetCookie);
  FlyOff(tank.Side);
  ShowName(false);
  ShowName(true);
}

void TCookieSprite::RemoveSelf() {
  if (IsDead()) return;
  Dead();
  --World().GameState.CookiesOnField;
}

void TCookieSprite::FlyOff(int takerSide) {
  ClearKeyFrames();
  TKeyFrame frame = MakeKeyFrame();
  frame.X -= Width / 2;
  frame.Y -= Height / 2;
  frame.Width = 2 * Width;
  frame.Height = 2 * Height;
  frame.Duration = 250;
  AddBlinks(*this, frame, 2, 255, 64);

  const TExit exit = ExitOf(Kind, takerSide);
  frame.X = exit.X;
  frame.Y = exit.Y;
  frame.Width = 3 * Width;
  frame.Height = 3 * Height;
  frame.Alpha = exit.Alpha;
  AddKeyFrame(frame);
}

// The name slides in from both edges of the screen; where the two meet, one goes and the other floats up.
void TCookieSprite::ShowName(bool fromRight) {
  auto& text = Engine()->Add<TStringSprite>(World());
  text.UseWorld = true;
  const bool grand = Kind == TCookieKind::MaxLevels || Kind == TCookieKind::MaxSupplies;
  text.SetImage(World().Image(grand || IsUpgrade(Kind) ? TImage::Text3 : TImage::Text2));
  if (!grand && IsUpgrade(Kind)) {
    text.Effects = true;
    text.Width /= 2;
    text.Height /= 2;
  }
  text.SetText(CookieNames.at(static_cast<std::size_t>(Kind)));
  const int centringX = (Width - text.Width * text.LongestLine()) / 2;
  const int centringY = (Height - text.Height * text.LineCount()) / 2;
  text.X = centringX + (fromRight ? 640 : 0) - 16;
  text.Y = centringY + Y;
  text.SetZ(NameZ);

  TKeyFrame frame = text.MakeKeyFrame();
  frame.X = centringX + X;
  frame.Duration = 300;
  if (fromRight) frame.OnReached = &TAutoSprite::RemoveSelf;
  text.AddKeyFrame(frame);
  if (fromRight) return;
  frame.Y += 5;
  text.AddKeyFrame(frame);
  frame.Y -= 35;
  frame.Duration = 1400;
  frame.OnReached = &TAutoSprite::RemoveSelf;
  text.AddKeyFrame(frame);
}

void ThrowCookie(TWorld& world, TCookieKind kind, double x, double y, int blinks) {
  // X is drawn before Y: seeded games depend on the order.
  const int targetX = (world.Random(FieldWidth - 2) * 2 + 3) * (CellSize / 2);
  const int targetY = (world.Random(FieldHeight - 2) * 2 + 3) * (CellSize / 2);
  auto& cookie = world.Engine.Add<TCookieSprite>(world, targetX, targetY, blinks);
  cookie.SetKind(kind);
  cookie.X = x;
  cookie.Y = y;
}

}  // namespace tarnvik
