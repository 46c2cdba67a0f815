// When enemies come in, when a stage is won or lost, what the fire button does on each screen, and what
// becomes of a player who has no lives left.
#pragma once

namespace tarnvik {

class TGame;

class TPlayRules {
 public:
  explicit TPlayRules(TGame& game) : FGame(game) {}

  // For a new screen: the first enemies come after `spawnTime` milliseconds.
  void Restart(int spawnTime);
  void ScreenTick(int elapsed);
  // True when the player is in the game: has lives, or joined just now.
  bool FireButton(int player);
  // Enters high scores and invites players without lives to join.
  void CheckPlayers();

 private:
  void TickPlay(int elapsed);
  void TickDemo(int elapsed);
  void SpawnWhenDue();
  void SetSpawnTime(int value);
  bool AnyMayComeBack() const;
  bool TryToJoin(int player, bool fire);
  void EnterHiscore(int player);

  TGame& FGame;
  int FSpawnTime = 0;  // until the next enemies
  int FEndTime = 0;    // since the stage was decided
  bool FPlayersOut = false;
};

}  // namespace tarnvik
