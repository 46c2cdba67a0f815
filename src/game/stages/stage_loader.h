// Turns the next record of the stage file, or a random stage when there is none, into the world.
#pragma once

#include <optional>

#include "stage/stage_data.h"

namespace tarnvik {

class TGame;
class TRandom;
class TWorld;

// `value` percent of the way; a fraction rounds up with about its own chance.
int ScaleRandomly(int value, int percent, TRandom& random);

class TStageLoader {
 public:
  explicit TStageLoader(TGame& game);

  // Kills the sprites and empties both maps, here and on the clients.
  void ClearWorld();
  void ClearMaps();
  void PrepareDemo();
  void PrepareStage();

 private:
  // Both return the bits of the players for whom the stage hides a bonus.
  unsigned LoadStage();
  unsigned MakeRandomStage();

  std::optional<TStageData> FindStage();
  void ApplyMaps(const TStageData& stage);
  void ApplyEnemies(const TStageData& stage);
  void ScatterWalls(int stageNumber);
  void CarveStartAreas();
  void Publish();

  TGame& FGame;
  TWorld& FWorld;
};

}  // namespace tarnvik
