#include "world/state/general.h"

#include <algorithm>
#include <utility>

#include "world/arms/arms_sprite.h"
#include "world/arms/explose_sprite.h"
#include "world/arms/fire_sprite.h"
#include "world/arms/flag_sprite.h"
#include "world/map/tiles.h"
#include "world/state/outfit.h"
#include "world/state/score_reach.h"
#include "world/tanks/enemy_tank.h"
#include "world/tanks/player_tank.h"
#include "world/world.h"

namespace tarnvik {

namespace {

constexpr int FewestEnemiesAtOnce = 4;
constexpr int MostEnemiesAtOnce = 20;

constexpr int EntryRow = 1;
constexpr int EntryColumns = FieldWidth - 1;  // a tank is two cells wide
constexpr int BaseRow = 29;
constexpr int FlagColumn = 20;
constexpr int NewFlagGuardTime = 20000;

// The builds are spread over the cycle, so that no step pays for two.
constexpr int RouteCycle = 240;
constexpr int AmphibiousRouteStep = 180;
constexpr int NormalRouteStep = 120;
constexpr int AntiSkidRouteStep = 60;

constexpr int StartColumn(int player) {
  return 6 * player + 11;
}

void PlaceOnCell(TSprite& sprite, int column, int row) {
  sprite.X = column * CellSize;
  sprite.Y = row * CellSize;
}

bool CanEnterAt(const TWorld& world, int column) {
  return AreaBelow(world.GroundMap, column, EntryRow, 2, 2, ChipWater) &&
         AreaBelow(world.WallMap, column, EntryRow, 2, 2, ChipBrick);
}

bool HasEntry(const TWorld& world) {
  for (int column = 1; column <= EntryColumns; ++column) {
    if (CanEnterAt(world, column)) return true;
  }
  return false;
}

bool HasQueuedKind(const TKindCounts& counts) {
  return std::any_of(counts.begin(), counts.begin() + EnemyKindCount, [](int count) { return count > 0; });
}

bool OutlastsStages(const TSprite& sprite) {
  return dynamic_cast<const TChipsSprite*>(&sprite) ||
         (sprite.Side != NeutralSide && dynamic_cast<const TStringSprite*>(&sprite));
}

}  // namespace

TGeneral::TGeneral(TWorld& world, std::filesystem::path hiscoreFile)
    : TScoreboard(world), Hiscores(std::move(hiscoreFile)) {}

void TGeneral::SetDifficulty(int level) {
  FLevel = std::clamp(level, 0, MaxDifficulty);
  World().DifficultyParams = DifficultyTable[FLevel];
}

void TGeneral::SetMaxEnemies(int count) {
  FMaxEnemies = std::clamp(count, FewestEnemiesAtOnce, MostEnemiesAtOnce);
}

void TGeneral::StartStage() {
  FStageRunning = true;
  FStageLost = false;
  EnemiesOnField = 0;
  CookiesOnField = 0;
  CreateFlag(false);
  for (int player = 1; player <= PlayerCount(); ++player) {
    TPlayerRecord& record = Record(player);
    record.Kills = {};
    record.Played = false;
    record.BestHits = 0;
    record.BestCombo = 0;
    AddPlayer(player, false);
  }
  for (int player = 1; player <= PlayerCount(); ++player) {
    if (TTankSprite* tank = GetTank(player)) Record(player).CarryOver.Restore(*tank);
  }
  // The first tanks come seconds later; until then the line would still count the last stage's or the demo's.
  Hud.ShowEnemiesLeft(GetLives(ComputerSide));
  Hud.ForEachHudSprite(true, [this](TStringSprite& text) {
    if (GetLives(text.Side) > 0) text.Visible = true;
  });
  FRouteCountdown = 0;
  UpdateRouteMaps();
}

void TGeneral::LoseStage() {
  FStageLost = true;
  ReleaseSlotsOfPlayersOut();
}

void TGeneral::EndStage() {
  // With nobody left the game is over. Its open runs pay now, as lost, so that no life of theirs comes later
  // where no stage is there to bring a tank in.
  if (TotalLives() <= 0) {
    FStageLost = true;
    for (int player = 1; player <= PlayerCount(); ++player) {
      if (Record(player).Hits > 0) CloseHits(player);
    }
  }
  FStageRunning = false;
  ReleaseSlotsOfPlayersOut();
  for (int player = 1; player <= PlayerCount(); ++player) {
    TPlayerRecord& record = Record(player);
    record.CarryOver.Save(record.Tank);
    if (record.Tank) std::exchange(record.Tank, nullptr)->Dead();
  }
  Flag = nullptr;
  World().ClearFiresAndMines();
  Hud.ForEachHudSprite(true, THud::HideSprite);
}

void TGeneral::ClearWorld() {
  FStageRunning = false;
  const TSprite& engine = World().Engine;
  for (int i = engine.Count() - 1; i >= 0; --i) {
    TSprite& sprite = engine.Items(i);
    if (OutlastsStages(sprite)) continue;
    if (auto* living = dynamic_cast<TLifeSprite*>(&sprite)) living->Dying = true;
    sprite.Dead();
  }
  // Not every way here leads through EndStage.
  Flag = nullptr;
  for (int player = 1; player <= PlayerCount(); ++player) SetTank(player, nullptr);
  World().ClearFiresAndMines();
  ReleaseSlotsOfPlayersOut();
}

void TGeneral::Tick() {
  UpdateRouteMaps();
  TickRuns();
  ReleaseSlotsOfPlayersOut();
}

void TGeneral::UpdateRouteMaps() {
  --FRouteCountdown;
  if (FRouteCountdown == AmphibiousRouteStep) {
    BuildRouteMap(World(), TRouteMode::Amphibious);
  } else if (FRouteCountdown == AntiSkidRouteStep) {
    BuildRouteMap(World(), TRouteMode::AntiSkid);
  } else if (FRouteCountdown == NormalRouteStep || FRouteCountdown <= 0) {
    BuildRouteMap(World(), TRouteMode::Normal);
  }
  if (FRouteCountdown <= 0) FRouteCountdown = RouteCycle;
}

bool TGeneral::SpawnEnemy() {
  if (EnemiesOnField >= FMaxEnemies || GetLives(ComputerSide) <= 0) return false;
  // Without these the draws below would never end.
  if (!HasQueuedKind(EnemyCounts) || !HasEntry(World())) return false;

  TRandom& random = World().Random;
  int kind = random(EnemyKindCount);
  while (EnemyCounts[kind] == 0) kind = random(EnemyKindCount);
  int column = random(EntryColumns) + 1;
  while (!CanEnterAt(World(), column)) column = random(EntryColumns) + 1;

  ++EnemiesOnField;
  PlaceOnCell(CreateEnemy(kind), column, EntryRow);
  --EnemyCounts[kind];
  SetLives(ComputerSide, GetLives(ComputerSide) - 1);
  Hud.ShowEnemiesLeft(GetLives(ComputerSide));
  return true;
}

TEnemyTank& TGeneral::CreateEnemy(int kind) {
  auto& tank = World().Engine.Add<TEnemyTank>(World());
  OutfitEnemy(tank, kind, World().DifficultyParams, World().Random);
  return tank;
}

bool TGeneral::CreateFlag(bool fortify) {
  const bool made = Flag == nullptr;
  if (made) {
    Flag = &World().Engine.Add<TFlagSprite>(World());
    PlaceOnCell(*Flag, FlagColumn, BaseRow);
    Flag->SetGuard(Flag->GuardTime + NewFlagGuardTime);
  }
  if (fortify) Flag->Fortify(made);
  return made;
}

bool TGeneral::AddPlayer(int player, bool joinBonus) {
  if (!IsPlayer(player) || GetLives(player) <= 0 || GetTank(player)) return false;
  TPlayerRecord& record = Record(player);
  record.Played = true;
  record.Joined = true;

  auto& tank = World().Engine.Add<TPlayerTank>(World(), player);
  record.Tank = &tank;
  tank.SetKind(2 * (player - 1));  // each player has a plain and an upgraded look
  OutfitPlayer(tank, FLevel, record.Name, joinBonus);
  tank.Input = record.Input;
  PlaceOnCell(tank, StartColumn(player), BaseRow);
  record.CarryOver.ApplyKept(tank);
  for (int item = 0; item < HudItemCount; ++item) UpdateHud(player, static_cast<THudItem>(item), false);
  return true;
}

// A player whose last tank has gone comes back with the life, as after a tank lost with lives to spare. A
// life without a tank would only keep the stage from ever being lost, so with the flag fallen or the stage
// lost it waits.
bool TGeneral::GiveExtraLife(int player) {
  const bool isOut = FStageRunning && !GetTank(player);
  if (isOut && (!Flag || FStageLost)) return false;
  TScoreboard::GiveExtraLife(player);
  if (isOut) AddPlayer(player, false);
  return true;
}

void TGeneral::KeepCarryOver(int player) {
  if (IsPlayer(player)) Record(player).CarryOver.Keep(GetTank(player));
}

bool TGeneral::IsNewHiscore(int player) const {
  return IsSide(player) && Record(player).Joined && Hiscores.Qualifies(GetScore(player));
}

bool TGeneral::MayComeBack(int player) const {
  if (!IsPlayer(player) || GetLives(player) > 0 || !FStageRunning || FStageLost || !Flag) return false;
  if (RunEarnsExtraLife(player)) return true;
  return HasPlayed(player) && EnemiesOnField > 0 && MayStillKill(player) &&
         ScoreEarnsExtraLife(player, ScoreStillInReach(World(), player));
}

// A shot still flying may kill and score, and so may the blast that an explosive one leaves and the fires
// that a fire shot lays. All of them end by themselves; a mine need not, so it does not count.
bool TGeneral::MayStillKill(int player) const {
  const TSprite& engine = World().Engine;
  for (int i = 0; i < engine.Count(); ++i) {
    const TSprite& sprite = engine.Items(i);
    if (sprite.Side != player || sprite.IsDead()) continue;
    if (const auto* shot = dynamic_cast<const TArmsSprite*>(&sprite); shot && !shot->Dying) return true;
    if (dynamic_cast<const TExploseSprite*>(&sprite) || dynamic_cast<const TFireSprite*>(&sprite))
      return true;
  }
  return false;
}

void TGeneral::ReleaseSlotsOfPlayersOut() {
  for (int player = 1; player <= PlayerCount(); ++player) {
    if (GetLives(player) <= 0 && GetRemotePlayer(player) && !MayComeBack(player)) {
      SetRemotePlayer(player, std::nullopt);
    }
  }
}

void TGeneral::RemoveTank(const TTankSprite& tank) {
  std::erase(FTankList, &tank);
  if (GetTank(tank.Side) == &tank) SetTank(tank.Side, nullptr);
}

TTankSprite* TGeneral::FindTank(int uniqueId) const {
  const auto found = std::ranges::find(FTankList, uniqueId, &TTankSprite::UniqueId);
  return found == FTankList.end() ? nullptr : *found;
}

TExploseSprite* TGeneral::PopExplosion() {
  if (FNewBlasts.empty()) return nullptr;
  TExploseSprite* oldest = FNewBlasts.front();
  FNewBlasts.erase(FNewBlasts.begin());
  return oldest;
}

}  // namespace tarnvik
