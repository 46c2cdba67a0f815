// The state of a running game beside its sprites. The scoreboard keeps the sides' figures; this adds
// the course of a stage: who enters the field and when, the flag, and the lists of tanks and blasts.
#pragma once

#include <filesystem>
#include <vector>

#include "world/state/difficulty.h"
#include "world/state/hiscore_table.h"
#include "world/state/scoreboard.h"

namespace tarnvik {

class TEnemyTank;
class TExploseSprite;
class TFlagSprite;

// The play rules bring enemies in batches of 1 to LargestEnemyBatch and set the next batch this much later
// for each tank in the batch.
inline constexpr int LargestEnemyBatch = 4;
inline constexpr int EnemyBatchTime = 1250;

class TGeneral : public TScoreboard {
 public:
  TGeneral(TWorld& world, std::filesystem::path hiscoreFile);

  int Level() const { return FLevel; }
  void SetDifficulty(int level);
  int MaxEnemies() const { return FMaxEnemies; }
  void SetMaxEnemies(int count);

  void StartStage();
  // The stage is lost: whoever is out stays out of it, even with a life earned from here on.
  void LoseStage();
  void EndStage();
  // Kills every sprite but the tile maps and the head-up display.
  void ClearWorld();
  // One step of 20 ms.
  void Tick();
  void UpdateRouteMaps();

  // Brings in one queued tank. False when none is queued, the field is full or the top row is walled up.
  bool SpawnEnemy();
  TEnemyTank& CreateEnemy(int kind);
  // True when a new flag was made.
  bool CreateFlag(bool fortify);
  // False for a player who has a tank already, or no lives.
  bool AddPlayer(int player, bool joinBonus);
  // Remembers the upgrades of the player's tank for the next life.
  void KeepCarryOver(int player);

  bool IsNewHiscore(int player) const;
  // A player out of lives is not yet out of the stage while a run of hits that will earn a life is open, or
  // while what it left in the field may still score its way to one, as long as the flag stands and the
  // stage is undecided.
  bool MayComeBack(int player) const override;

  // Tanks and blasts enter these lists when they are made and leave them when they are freed.
  void AddTank(TTankSprite& tank) { FTankList.push_back(&tank); }
  void RemoveTank(const TTankSprite& tank);
  int TankCount() const { return static_cast<int>(FTankList.size()); }
  TTankSprite& Tanks(int index) const { return *FTankList.at(static_cast<std::size_t>(index)); }
  // A player's death adds a tank: walk by index wherever one may die.
  const std::vector<TTankSprite*>& TankList() const { return FTankList; }
  TTankSprite* FindTank(int uniqueId) const;

  void AddBlast(TExploseSprite& blast) { FNewBlasts.push_back(&blast); }
  void RemoveBlast(const TExploseSprite& blast) { std::erase(FNewBlasts, &blast); }
  // Takes the oldest blast that the clients have not been told of; null when there is none.
  TExploseSprite* PopExplosion();

  // The computer tanks still to come. Their sum is the lives of the computer's side.
  TKindCounts EnemyCounts{};
  int EnemiesOnField = 0;
  // Game milliseconds until the play rules next bring enemies in; at or below 0 they are due.
  int SpawnTime = 0;
  int CookiesOnField = 0;
  TFlagSprite* Flag = nullptr;
  THiscoreTable Hiscores;

 protected:
  bool GiveExtraLife(int player) override;

 private:
  bool MayStillKill(int player) const;
  void ReleaseSlotsOfPlayersOut();

  int FLevel = DefaultDifficulty;
  int FRouteCountdown = 0;
  int FMaxEnemies = 0;
  bool FStageRunning = false;
  bool FStageLost = false;
  std::vector<TTankSprite*> FTankList;
  std::vector<TExploseSprite*> FNewBlasts;
};

}  // namespace tarnvik
