// The sides of a game with their scores, lives, runs of hits and combos, and the display that shows them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/state/hud.h"
#include "world/state/player_record.h"

namespace tarnvik {

// What a run of hits pays as it closes: the k-th hit of a run is worth 5k points.
constexpr std::int64_t RunBonus(std::int64_t hits) {
  return 5 * hits * (hits + 1) / 2;
}

// `player` is 0 for the computer's side and 1..PlayerCount() for the players. For any other number
// setters do nothing and getters give -1, null, false or an empty name.
class TScoreboard {
 public:
  explicit TScoreboard(TWorld& world);

  int PlayerCount() const { return static_cast<int>(FPlayers.size()) - 1; }
  void SetPlayerCount(int count);

  void AddHits(int player, int damage);
  void AddCombo(int player, int count);
  // Gives a player at most one extra life for each call.
  void AddScore(int player, int points);
  // Gives a life that the score has reached but that could not be given when it was earned.
  void CollectExtraLife(int player);
  // True when the run of hits still open will, as it closes, take the score to the next extra life.
  bool RunEarnsExtraLife(int player) const;
  // True when `points` more would take the score to the next extra life.
  bool ScoreEarnsExtraLife(int player, std::int64_t points) const;
  // A player out of lives who may still earn one keeps the machine that steers the slot.
  virtual bool MayComeBack(int /*player*/) const { return false; }
  void SetLives(int player, int lives);
  int TotalLives() const;

  int Credits() const { return FCredits; }
  void SetCredits(int count);

  void UpdateHud(int player, THudItem item, bool blink) const;

  int GetLives(int player) const { return Get(player, &TPlayerRecord::Lives, -1); }
  int GetScore(int player) const { return Get(player, &TPlayerRecord::Score, -1); }
  int GetCombo(int player) const { return Get(player, &TPlayerRecord::Combo, -1); }
  int GetHits(int player) const { return Get(player, &TPlayerRecord::Hits, -1); }
  int GetBestHits(int player) const { return Get(player, &TPlayerRecord::BestHits, -1); }
  int GetBestCombo(int player) const { return Get(player, &TPlayerRecord::BestCombo, -1); }
  int GetJoinDelay(int player) const { return Get(player, &TPlayerRecord::JoinDelay, -1); }
  bool HasPlayed(int player) const { return Get(player, &TPlayerRecord::Played, false); }
  std::string GetName(int player) const { return Get(player, &TPlayerRecord::Name, {}); }
  TTankSprite* GetTank(int player) const { return Get(player, &TPlayerRecord::Tank, {}); }
  TDXInput* GetInput(int player) const { return Get(player, &TPlayerRecord::Input, {}); }
  TRemotePlayer GetRemotePlayer(int player) const { return Get(player, &TPlayerRecord::RemotePlayer, {}); }
  const TPlayerHud* GetHud(int player) const { return Hud.Find(player); }
  // Null for the computer's side too.
  TKindCounts* GetKills(int player);

  void SetTank(int player, TTankSprite* tank) { Set(player, &TPlayerRecord::Tank, tank); }
  void SetInput(int player, TDXInput* input) { Set(player, &TPlayerRecord::Input, input); }
  void SetRemotePlayer(int player, TRemotePlayer id) { Set(player, &TPlayerRecord::RemotePlayer, id); }
  void SetJoinDelay(int player, int delay) { Set(player, &TPlayerRecord::JoinDelay, delay); }
  void SetJoined(int player, bool joined) { Set(player, &TPlayerRecord::Joined, joined); }
  // The name is in GBK.
  void SetName(int player, std::string_view name);

  // For players only, not for the computer's side.
  TPlayerInfo GetPlayerInfo(int player) const;
  void SetPlayerInfo(int player, const TPlayerInfo& info);

  THud Hud;

 protected:
  bool IsSide(int player) const { return player >= ComputerSide && player <= PlayerCount(); }
  bool IsPlayer(int player) const { return player != ComputerSide && IsSide(player); }
  TPlayerRecord& Record(int player) { return FPlayers.at(static_cast<std::size_t>(player)); }
  const TPlayerRecord& Record(int player) const { return FPlayers.at(static_cast<std::size_t>(player)); }
  TWorld& World() const { return FWorld; }

  // One step of every side's combo and run of hits; a run that ends pays its bonus.
  void TickRuns();
  void CloseHits(int player);
  // For a life that a player's score has earned. False when the player cannot have it yet: it then comes
  // with the next scoring.
  virtual bool GiveExtraLife(int player);

 private:
  template <typename T, typename TOwner>
  T Get(int player, T TOwner::*field, T fallback) const {
    return IsSide(player) ? Record(player).*field : fallback;
  }

  template <typename T, typename TOwner>
  void Set(int player, T TOwner::*field, T value) {
    if (IsSide(player)) {
      Record(player).*field = value;
    }
  }

  TWorld& FWorld;
  std::vector<TPlayerRecord> FPlayers{1};
  int FCredits = 0;
};

}  // namespace tarnvik
