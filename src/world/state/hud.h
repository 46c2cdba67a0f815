// The head-up display: eight texts for each player and the two message lines between them.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "world/animation/roll_num_sprite.h"
#include "world/state/player_record.h"

namespace tarnvik {

enum class THudItem : std::uint8_t { Score, Lives, Life, Weapon, Speed, Power, Armour };
inline constexpr int HudItemCount = 7;

// One player's texts. The engine owns them, and they outlast every stage.
struct TPlayerHud {
  TRollNumSprite* Hits = nullptr;
  std::array<TStringSprite*, HudItemCount> Items{};

  TStringSprite& Item(THudItem item) const { return *Items.at(static_cast<std::size_t>(item)); }
};

using THudOperation = std::function<void(TStringSprite&)>;

class THud {
 public:
  explicit THud(TWorld& world);

  void SetPlayerCount(int count);
  // Null for the computer's side and for unknown players; the Show operations ignore those too.
  const TPlayerHud* Find(int player) const;

  void ShowItem(int player, const TPlayerRecord& record, THudItem item, bool blink) const;
  void ShowHits(int player, int hits, int bonus) const;
  void HideHits(int player) const;
  void ShowEnemiesLeft(int count) const;
  void ShowCredits(int count) const;

  // Visits every player's items, but never the hits text, which comes and goes by itself.
  void ForEachHudSprite(bool withMessages, const THudOperation& operation) const;
  static void HideSprite(TStringSprite& sprite);
  static void ResetFade(TStringSprite& sprite);

  // Whether the texts are drawn blended.
  bool HudAlpha() const { return FHudAlpha; }
  void SetHudAlpha(bool value);

  TStringSprite& EnemyMessage;
  TStringSprite& CreditMessage;

 private:
  TPlayerHud CreatePlayerHud(int player) const;

  TWorld& FWorld;
  std::vector<TPlayerHud> FPlayers;
  bool FHudAlpha = true;
};

}  // namespace tarnvik
