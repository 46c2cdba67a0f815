#include "world/state/hud.h"

#include <initializer_list>
#include <string>

#include "base/format.h"
#include "world/tanks/tank_sprite.h"
#include "world/world.h"

namespace tarnvik {

namespace {

constexpr int RestingAlpha = 96;
constexpr int BlinkAlpha = 128;
constexpr int BlinkCount = 4;
constexpr int BlinkTime = 300;
constexpr int FlareTime = 500;

constexpr TPoint EnemyMessagePlace{288, 10};
constexpr TPoint CreditMessagePlace{288, 454};

// Player 1's places; each further player's are PlayerSpacing to the right.
constexpr int PlayerSpacing = 494;
constexpr TPoint HitsPlace{12, 66};
constexpr std::array<TPoint, HudItemCount> ItemPlaces{
    {{12, 10}, {12, 38}, {12, 418}, {84, 418}, {12, 446}, {60, 446}, {108, 446}}};

// Codes of the font's symbols. Each is two glyphs wide, but for the life points.
constexpr int FirstLevelSymbol = 0;
constexpr int SpareLifeSymbol = 8;
constexpr int LifeSymbol = 10;
constexpr int SpeedSymbol = 12;
constexpr int PowerSymbol = 14;
constexpr char TwoLifePoints = 16;
constexpr char OneLifePoint = 17;
constexpr int FirstArmourSymbol = 18;
constexpr int FirstWeaponSymbol = 126;
constexpr int MostSpareLifeSymbols = 5;

std::string Symbol(int first, int index = 0) {
  const int code = first + 2 * index;
  return {static_cast<char>(code), static_cast<char>(code + 1)};
}

std::string LivesText(int lives) {
  if (lives <= 0) return "Game Over";
  const int spare = lives - 1;
  if (spare > MostSpareLifeSymbols) return Symbol(SpareLifeSymbol) + Format("%2.2d", spare);
  std::string text;
  for (int i = 0; i < spare; ++i) text += Symbol(SpareLifeSymbol);
  return text;
}

std::string TankText(const TTankSprite& tank, THudItem item) {
  switch (item) {
    case THudItem::Life:
      return Symbol(LifeSymbol) + std::string(tank.Life / 2, TwoLifePoints) +
             std::string(tank.Life % 2, OneLifePoint);
    case THudItem::Weapon:
      return Symbol(FirstWeaponSymbol, static_cast<int>(tank.Weapon)) + Format("%2.2d", tank.Ammo);
    case THudItem::Speed:
      return Symbol(SpeedSymbol) + Symbol(FirstLevelSymbol, tank.SpeedLevel);
    case THudItem::Power:
      return Symbol(PowerSymbol) + Symbol(FirstLevelSymbol, tank.PowerLevel);
    default:
      return tank.Armour == TArmour::None ? "" : Symbol(FirstArmourSymbol, static_cast<int>(tank.Armour) - 1);
  }
}

// A side other than the neutral one keeps a text from being cleared with the world.
template <class T>
T& AddHiddenText(TWorld& world, TImage font, int side, TPoint place) {
  auto& text = world.Engine.Add<T>(world);
  text.SetImage(world.Image(font));
  text.Side = side;
  text.Visible = false;
  text.X = place.X;
  text.Y = place.Y;
  return text;
}

void AddFades(TAutoSprite& sprite, TKeyFrame frame, int duration, std::initializer_list<int> alphas) {
  frame.Duration = duration;
  for (const int alpha : alphas) {
    frame.Alpha = alpha;
    sprite.AddKeyFrame(frame);
  }
}

void FlashMessage(TStringSprite& line, std::string_view text, int flashes, int duration) {
  line.SetText(text);
  line.ClearKeyFrames();
  for (int i = 0; i < flashes; ++i)
    AddFades(line, line.MakeKeyFrame(), duration, {OpaqueAlpha, RestingAlpha});
}

}  // namespace

THud::THud(TWorld& world)
    : EnemyMessage(AddHiddenText<TStringSprite>(world, TImage::Text2, ComputerSide, EnemyMessagePlace)),
      CreditMessage(AddHiddenText<TStringSprite>(world, TImage::Text2, ComputerSide, CreditMessagePlace)),
      FWorld(world) {
  EnemyMessage.Effects = FHudAlpha;
  CreditMessage.Effects = FHudAlpha;
}

void THud::SetPlayerCount(int count) {
  while (std::ssize(FPlayers) < count) {
    FPlayers.push_back(CreatePlayerHud(static_cast<int>(FPlayers.size()) + 1));
  }
  while (std::ssize(FPlayers) > count) {
    FPlayers.back().Hits->Dead();
    for (TStringSprite* text : FPlayers.back().Items) text->Dead();
    FPlayers.pop_back();
  }
}

TPlayerHud THud::CreatePlayerHud(int player) const {
  const auto shifted = [player](TPoint place) {
    return TPoint{place.X + (player - 1) * PlayerSpacing, place.Y};
  };
  TPlayerHud hud;
  hud.Hits = &AddHiddenText<TRollNumSprite>(FWorld, TImage::Text2, player, shifted(HitsPlace));
  auto& score = AddHiddenText<TRollNumSprite>(FWorld, TImage::Text, player, shifted(ItemPlaces[0]));
  score.SetFormat("Sc%8.6d");
  hud.Items[0] = &score;
  for (int item = 1; item < HudItemCount; ++item) {
    hud.Items[item] = &AddHiddenText<TStringSprite>(FWorld, TImage::Text, player, shifted(ItemPlaces[item]));
  }
  for (TStringSprite* text : hud.Items) {
    text->Effects = FHudAlpha;
    text->Alpha = RestingAlpha;
  }
  return hud;
}

const TPlayerHud* THud::Find(int player) const {
  return player >= 1 && player <= std::ssize(FPlayers) ? &FPlayers[player - 1] : nullptr;
}

void THud::ShowItem(int player, const TPlayerRecord& record, THudItem item, bool blink) const {
  const TPlayerHud* hud = Find(player);
  if (!hud) return;
  TStringSprite& text = hud->Item(item);
  text.ClearKeyFrames();
  // The join prompt borrows the speed entry with a smaller font, whichever way the tank came back. The font
  // goes back before the fades are made, as they carry the glyph size along.
  const TPictureCollectionItem& font = FWorld.Image(TImage::Text);
  if (item == THudItem::Speed && record.Tank && text.Image != &font) text.SetImage(font);
  TKeyFrame frame = text.MakeKeyFrame();
  if (item == THudItem::Score) {
    frame.Number = record.Score;
  } else if (item == THudItem::Lives) {
    text.SetText(LivesText(record.Lives));
  } else if (record.Tank) {
    text.SetText(TankText(*record.Tank, item));
  } else {
    text.Visible = false;
    text.SetText("");
    return;
  }
  text.Visible = true;
  AddFades(text, frame, BlinkTime, {OpaqueAlpha});
  for (int i = 0; blink && i < BlinkCount; ++i) AddFades(text, frame, BlinkTime, {BlinkAlpha, OpaqueAlpha});
  AddFades(text, frame, BlinkTime, {RestingAlpha});
}

void THud::ShowHits(int player, int hits, int bonus) const {
  const TPlayerHud* hud = Find(player);
  if (!hud) return;
  TRollNumSprite& text = *hud->Hits;
  text.Visible = true;
  text.SetFormat(Format("%3d", hits) + " Hits +%4d");
  text.ClearKeyFrames();
  TKeyFrame frame = text.MakeKeyFrame();
  frame.Duration = FlareTime;
  frame.Number = bonus;
  text.AddKeyFrame(frame);
}

void THud::HideHits(int player) const {
  if (const TPlayerHud* hud = Find(player)) {
    hud->Hits->Visible = false;
    hud->Hits->SetNumber(0);
  }
}

void THud::ShowEnemiesLeft(int count) const {
  FlashMessage(EnemyMessage, Format("Enemy %2.2d", count), 1, FlareTime);
}

void THud::ShowCredits(int count) const {
  FlashMessage(CreditMessage, Format("Credit %1.1d", count), BlinkCount, BlinkTime);
}

void THud::ForEachHudSprite(bool withMessages, const THudOperation& operation) const {
  for (const TPlayerHud& hud : FPlayers) {
    for (TStringSprite* text : hud.Items) operation(*text);
  }
  if (withMessages) {
    operation(EnemyMessage);
    operation(CreditMessage);
  }
}

void THud::HideSprite(TStringSprite& sprite) {
  sprite.Visible = false;
}

void THud::ResetFade(TStringSprite& sprite) {
  TKeyFrame frame = sprite.MakeKeyFrame();
  frame.Alpha = OpaqueAlpha;
  // A score that is still rolling must not stop short of its value.
  if (sprite.KeyFrameCount() > 0) frame.Number = sprite.KeyFrames().back().Number;
  sprite.ClearKeyFrames();
  sprite.AddKeyFrame(frame);
}

void THud::SetHudAlpha(bool value) {
  if (value == FHudAlpha) return;
  FHudAlpha = value;
  ForEachHudSprite(true, [value](TStringSprite& text) { text.Effects = value; });
}

}  // namespace tarnvik
