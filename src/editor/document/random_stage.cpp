#include "editor/document/random_stage.h"

#include "editor/document/stage_document.h"

namespace karto {

using namespace tarnvik;

namespace {

void ScatterGround(TMapLayers& layers, int stage, TRandom& random) {
  for (int y = 1; y <= FieldHeight; y += 2) {
    for (int x = 1; x <= FieldWidth; x += 2) {
      if (random(9 - stage % 7) == 0)
        FillChips(layers.BGLayer, x, y, 2, 2, ChipIce + random(ChipTrees - ChipIce));
    }
  }
}

void ScatterObjects(TMapLayers& layers, int stage, TRandom& random) {
  TBackgroundSprite& objects = layers.FGLayer;
  for (int y = 0; y < MapHeight; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (!IsFieldCell(x, y)) {
        objects.SetChip(x, y, ChipBorder);
      } else if (IsWater(layers.BGLayer.GetChip(x, y))) {
        continue;
      } else if (random(stage % 5 + 2) == 0) {
        objects.SetChip(x, y, ChipBrick + random(ChipIndestructible - ChipBrick));
      } else if (random(18 - 3 * stage % 12) == 0) {
        FillChips(objects, x, y, 2, 2, ChipTrees + random(ChipShadow - ChipTrees));
      } else if (random(30) == 0) {
        objects.SetChip(x, y, ChipIndestructible + random(ChipGroupSize));
      }
    }
  }
}

// Opens the corners where enemies enter and the players' start area, and walls the flag in.
void BuildFixedAreas(TMapLayers& layers, TRandom& random) {
  for (const int x : {1, FieldWidth - 2}) {
    FillChips(layers.BGLayer, x, 1, 3, 3, ChipNone);
    FillChips(layers.FGLayer, x, 1, 3, 2, ChipNone);
  }
  FillChips(layers.BGLayer, 15, 27, 12, 4, ChipNone);
  FillChips(layers.FGLayer, 15, 27, 12, 4, ChipNone);
  FillChips(layers.FGLayer, 19, 28, 4, 3, ChipBrick + random(ChipGroupSize));
  FillChips(layers.FGLayer, 20, 29, 2, 2, ChipNone);
}

}  // namespace

void MakeRandomStage(TStageDocument& document) {
  const int stage = document.StageNum;
  document.Layers.ClearMap();
  ScatterGround(document.Layers, stage, document.Random);
  ScatterObjects(document.Layers, stage, document.Random);
  BuildFixedAreas(document.Layers, document.Random);

  document.Options = {.StageCaption = "Random Stage",
                      .MaxCount = static_cast<std::uint16_t>(stage / 3 + 8),
                      .BGColor = DefaultStageColor,
                      .BGHTile = 1,
                      .BGVTile = 1,
                      .SIBitmap = document.Options.SIBitmap};
  for (int kind = 0; kind < EditedEnemyKinds; ++kind) {
    document.Options.EnemyCount[kind] = static_cast<std::uint16_t>(document.Random(stage / 5 + 2));
  }
}

}  // namespace karto
