#include "world/state/scoreboard.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "base/text.h"
#include "world/world.h"

namespace tarnvik {

namespace {

// Steps for which a run stays open after its latest hit or kill.
constexpr int HitsWindow = 60;
constexpr int ComboWindow = 180;

constexpr int ExtraLifeUnit = 10000;
constexpr std::array ExtraLifeSteps{1,   3,   6,   10,  20,  50,  100, 150, 200, 250,
                                    300, 350, 400, 450, 500, 600, 700, 800, 900, 1000};
constexpr int ExtraLifeCount = static_cast<int>(ExtraLifeSteps.size());

int Saturated(std::int64_t value) {
  using TLimits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, TLimits::min(), TLimits::max()));
}

int HitsBonus(std::int64_t hits) {
  return Saturated(RunBonus(hits));
}

bool EarnsExtraLife(const TPlayerRecord& record) {
  return record.LifeStep < ExtraLifeCount &&
         record.Score >= ExtraLifeSteps.at(record.LifeStep) * ExtraLifeUnit;
}

}  // namespace

TScoreboard::TScoreboard(TWorld& world) : Hud(world), FWorld(world) {}

void TScoreboard::SetPlayerCount(int count) {
  if (count < 0) return;
  FPlayers.resize(static_cast<std::size_t>(count) + 1);
  Hud.SetPlayerCount(count);
}

void TScoreboard::AddHits(int player, int damage) {
  if (damage == 0 || !IsSide(player)) return;
  TPlayerRecord& record = Record(player);
  record.Hits += damage;
  record.HitsTimer = HitsWindow;
  if (record.Hits > 1) Hud.ShowHits(player, record.Hits, HitsBonus(record.Hits));
}

void TScoreboard::AddCombo(int player, int count) {
  if (count == 0 || !IsSide(player)) return;
  Record(player).Combo += count;
  Record(player).ComboTimer = ComboWindow;
}

void TScoreboard::TickRuns() {
  for (int player = ComputerSide; player <= PlayerCount(); ++player) {
    TPlayerRecord& record = Record(player);
    if (record.ComboTimer > 0) {
      --record.ComboTimer;
    } else {
      record.BestCombo = std::max(record.BestCombo, record.Combo);
      record.Combo = 0;
    }
    if (record.HitsTimer > 0) {
      --record.HitsTimer;
    } else {
      CloseHits(player);
    }
  }
}

void TScoreboard::CloseHits(int player) {
  TPlayerRecord& record = Record(player);
  record.HitsTimer = 0;
  Hud.HideHits(player);
  AddScore(player, HitsBonus(record.Hits));
  record.BestHits = std::max(record.BestHits, record.Hits);
  record.Hits = 0;
}

bool TScoreboard::RunEarnsExtraLife(int player) const {
  return IsPlayer(player) && Record(player).Hits > 0 &&
         ScoreEarnsExtraLife(player, HitsBonus(Record(player).Hits));
}

bool TScoreboard::ScoreEarnsExtraLife(int player, std::int64_t points) const {
  if (!IsPlayer(player)) return false;
  TPlayerRecord paid = Record(player);
  paid.Score = Saturated(std::int64_t{paid.Score} + points);
  return EarnsExtraLife(paid);
}

void TScoreboard::AddScore(int player, int points) {
  if (points == 0 || !IsSide(player)) return;
  TPlayerRecord& record = Record(player);
  record.Score = Saturated(std::int64_t{record.Score} + points);
  // The computer's lives are its queue of tanks, which a score cannot add to.
  if (IsPlayer(player) && EarnsExtraLife(record) && GiveExtraLife(player)) {
    ++record.LifeStep;
  } else if (record.Score == 0) {
    record.LifeStep = 0;
  }
  UpdateHud(player, THudItem::Score, false);
}

void TScoreboard::CollectExtraLife(int player) {
  if (!IsPlayer(player)) return;
  if (EarnsExtraLife(Record(player)) && GiveExtraLife(player)) ++Record(player).LifeStep;
}

bool TScoreboard::GiveExtraLife(int player) {
  SetLives(player, Saturated(std::int64_t{Record(player).Lives} + 1));
  return true;
}

void TScoreboard::SetLives(int player, int lives) {
  if (!IsSide(player)) return;
  TPlayerRecord& record = Record(player);
  if (lives > 0 && lives - 1 == record.Lives) FWorld.PlaySound(TSound::UpRest);
  record.Lives = lives;
  // Freed only once the player is out for good, so that a tank that comes back has its owner.
  if (lives <= 0 && !MayComeBack(player)) record.RemotePlayer.reset();
  UpdateHud(player, THudItem::Lives, true);
}

int TScoreboard::TotalLives() const {
  std::int64_t total = 0;
  for (int player = 1; player <= PlayerCount(); ++player) total += Record(player).Lives;
  return Saturated(total);
}

void TScoreboard::SetCredits(int count) {
  if (count == FCredits) return;
  FCredits = count;
  Hud.ShowCredits(count);
}

void TScoreboard::UpdateHud(int player, THudItem item, bool blink) const {
  if (IsPlayer(player)) Hud.ShowItem(player, Record(player), item, blink);
}

TKindCounts* TScoreboard::GetKills(int player) {
  return IsPlayer(player) ? &Record(player).Kills : nullptr;
}

void TScoreboard::SetName(int player, std::string_view name) {
  Set(player, &TPlayerRecord::Name, CutGbk(name, MaxNameLength));
}

TPlayerInfo TScoreboard::GetPlayerInfo(int player) const {
  if (!IsPlayer(player)) return {};
  return Record(player);
}

void TScoreboard::SetPlayerInfo(int player, const TPlayerInfo& info) {
  if (!IsPlayer(player)) return;
  TPlayerInfo& stored = Record(player);
  stored = info;
  stored.LifeStep = std::clamp(info.LifeStep, 0, ExtraLifeCount);
}

}  // namespace tarnvik
