#include "game/stages/stage_loader.h"

#include <algorithm>

#include "base/rounding.h"
#include "game/game.h"
#include "stage/stage_file.h"
#include "world/animation/string_sprite.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

constexpr unsigned BothPlayers = 0b11;
constexpr int DemoDifficulty = 2;
// Lets the clients take in the map before anything moves on it.
constexpr std::chrono::milliseconds SettleTime{250};

// The bitmap fonts have ASCII only; the editor's line break and every other high byte start a new line.
std::string CleanStageName(std::string name) {
  std::replace_if(
      name.begin(), name.end(), [](unsigned char code) { return code >= 128; }, LineBreak);
  return name;
}

}  // namespace

int ScaleRandomly(int value, int percent, TRandom& random) {
  const double exact = value * percent / 100.0 + 0.0005;
  const int whole = Trunc(exact);
  const double fraction = exact - whole;
  return fraction >= 0.001 && Trunc(fraction * 1000) > random(1000) ? whole + 1 : whole;
}

TStageLoader::TStageLoader(TGame& game) : FGame(game), FWorld(game.World) {}

void TStageLoader::ClearWorld() {
  FWorld.GameState.ClearWorld();
  ClearMaps();
}

void TStageLoader::ClearMaps() {
  FGame.HiddenCookies.Clear();
  FWorld.GroundMap.Fill(ChipNone);
  FWorld.WallMap.Fill(ChipNone);
  FGame.Link().SendMapReset();
}

void TStageLoader::PrepareDemo() {
  FWorld.GameState.SetDifficulty(DemoDifficulty);
  FGame.Campaign.StageNumber = 0;
  FGame.Campaign.StageIndex = DemoStageIndex;
  LoadStage();
  FWorld.GameState.EnemiesOnField = 0;
  Publish();
}

void TStageLoader::PrepareStage() {
  FWorld.Random.Seed(FGame.Shell.NewSeed());
  ClearWorld();
  FWorld.GroundMap.Visible = FWorld.WallMap.Visible = true;
  const unsigned cookies = LoadStage();
  CarveStartAreas();
  FGame.HiddenCookies.Hide(cookies);
  Publish();
}

void TStageLoader::Publish() {
  FGame.Link().SendMapData();
  FGame.Shell.Sleep(SettleTime);
}

unsigned TStageLoader::LoadStage() {
  const std::optional<TStageData> stage = FindStage();
  if (!stage) return MakeRandomStage();
  ApplyMaps(*stage);
  TStagePictures& pictures = FGame.Pictures;
  pictures.SetBackground(stage->BG_Bitmap, stage->BG_Color);
  pictures.SetStageInPicture(stage->SI_Bitmap);
  pictures.TileH = stage->BG_H_Tile;
  pictures.TileV = stage->BG_V_Tile;
  FGame.Campaign.StageName = CleanStageName(stage->Caption);
  ApplyEnemies(*stage);
  return stage->HiddenCookies;
}

std::optional<TStageData> TStageLoader::FindStage() {
  const std::vector<TStageData> stages = ReadStages(FGame.DataFolder / StageFileName);
  if (std::ssize(stages) < MinPlayableStageCount) return std::nullopt;
  TGeneral& state = FWorld.GameState;
  std::uint16_t& index = FGame.Campaign.StageIndex;
  for (std::size_t examined = 0; examined < stages.size(); ++examined, ++index) {
    if (index >= stages.size()) {
      index = 0;
      state.SetDifficulty(state.Level() + 1);
    }
    const bool skipped = stages[index].LevelMask >> state.Level() & 1;
    if (!skipped) return stages[index];
  }
  return std::nullopt;
}

void TStageLoader::ApplyMaps(const TStageData& stage) {
  for (int y = 0; y < MapHeight; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      const bool inner = IsFieldCell(x, y);
      FWorld.GroundMap.SetChip(x, y, inner ? stage.BGMap[x - 1][y - 1] : ChipBorder);
      FWorld.WallMap.SetChip(x, y, inner ? stage.FGMap[x - 1][y - 1] : ChipBorder);
    }
  }
}

void TStageLoader::ApplyEnemies(const TStageData& stage) {
  TGeneral& state = FWorld.GameState;
  const TDifficultyParams& difficulty = FWorld.DifficultyParams;
  TKindCounts counts = stage.EnemyCount;
  int total = 0;
  for (int kind = 0; kind < EnemyKindCount; ++kind) {
    const int stored = counts[kind] > MaxEnemiesOfKind ? 0 : counts[kind];
    counts[kind] =
        static_cast<std::uint16_t>(ScaleRandomly(stored, difficulty.EnemyCountPercent, FWorld.Random));
    total += counts[kind];
  }
  state.SetLives(ComputerSide, total);
  state.EnemyCounts = counts;
  state.SetMaxEnemies(ScaleRandomly(stage.MaxCount, difficulty.MaxEnemiesPercent, FWorld.Random));
}

unsigned TStageLoader::MakeRandomStage() {
  TRandom& random = FWorld.Random;
  const int number = FGame.Campaign.StageNumber;
  for (int y = 1; y <= FieldHeight; y += 2) {
    for (int x = 1; x <= FieldWidth; x += 2) {
      if (random(9 - number % 7) == 0)
        FillChips(FWorld.GroundMap, x, y, 2, 2, ChipIce + random(2 * ChipGroupSize));
    }
  }
  ScatterWalls(number);
  FillChips(FWorld.WallMap, 19, 28, 4, 3, ChipBrick + random(ChipGroupSize));

  TStagePictures& pictures = FGame.Pictures;
  pictures.SetBackground("", DefaultStageColor);
  pictures.SetStageInPicture("");
  pictures.TileH = pictures.TileV = true;

  TGeneral& state = FWorld.GameState;
  state.SetMaxEnemies(number / 3 + 8);
  state.SetLives(ComputerSide, 0);
  int total = 0;
  for (int kind = 0; kind < EnemyKindCount; ++kind) {
    const int count = random(number / 5 + 2);
    state.EnemyCounts[kind] = static_cast<std::uint16_t>(count > MaxEnemiesOfKind ? 0 : count);
    total += state.EnemyCounts[kind];
  }
  state.SetLives(ComputerSide, total);
  FGame.Campaign.StageName = "Random Stage";
  return BothPlayers;
}

void TStageLoader::ScatterWalls(int stageNumber) {
  TRandom& random = FWorld.Random;
  TChipsSprite& walls = FWorld.WallMap;
  for (int y = 0; y < MapHeight; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (!IsFieldCell(x, y)) {
        walls.SetChip(x, y, ChipBorder);
      } else if (FWorld.GroundMap.GetChip(x, y) >= ChipWater) {
        continue;
      } else if (random(stageNumber % 5 + 2) == 0) {
        walls.SetChip(x, y, ChipBrick + random(ChipIndestructible - ChipBrick));
      } else if (random(18 - stageNumber * 3 % 12) == 0) {
        FillChips(walls, x, y, 2, 2, ChipTrees + random(2 * ChipGroupSize));
      } else if (random(30) == 0) {
        walls.SetChip(x, y, ChipIndestructible + random(ChipGroupSize));
      }
    }
  }
}

void TStageLoader::CarveStartAreas() {
  const auto clear = [](TChipsSprite& map, const TRect& cells) {
    FillChips(map, cells.Left, cells.Top, cells.Width(), cells.Height(), ChipNone);
  };
  // Enemies can always enter at the two top corners.
  for (const TRect corner : {Bounds(1, 1, 2, 2), Bounds(39, 1, 2, 2)}) {
    clear(FWorld.GroundMap, corner);
    clear(FWorld.WallMap, corner);
  }
  clear(FWorld.GroundMap, Bounds(17, 28, 8, 3));
  // The two players' places and the flag's.
  for (const TRect place : {Bounds(17, 28, 2, 3), Bounds(23, 28, 2, 3), Bounds(20, 29, 2, 2)})
    clear(FWorld.WallMap, place);
}

}  // namespace tarnvik
