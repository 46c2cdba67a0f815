#include "editor/document/stage_document.h"

#include <numeric>
#include <utility>

#include "editor/document/random_stage.h"
#include "stage/stage_file.h"

namespace karto {

using namespace tarnvik;

int TStageOptions::EnemyTotal() const {
  return std::accumulate(EnemyCount.begin(), EnemyCount.begin() + EditedEnemyKinds, 0);
}

TStageDocument::TStageDocument() {
  // Puts the border ring just outside the surface.
  Engine.X = -CellSize;
  Engine.Y = -CellSize;
}

TStageData TStageDocument::GetStageData() const {
  TStageData stage;
  stage.Caption = Options.StageCaption;
  stage.BG_Bitmap = Options.BGBitmap;
  stage.BG_Color = Options.BGColor;
  stage.BG_H_Tile = Options.BGHTile;
  stage.BG_V_Tile = Options.BGVTile;
  stage.EnemyCount = Options.EnemyCount;
  stage.MaxCount = Options.MaxCount;
  stage.SI_Bitmap = Options.SIBitmap;
  for (int c = 0; c < FieldWidth; ++c) {
    for (int r = 0; r < FieldHeight; ++r) {
      stage.BGMap[c][r] = static_cast<std::int16_t>(Layers.BGLayer.GetChip(c + 1, r + 1));
      stage.FGMap[c][r] = static_cast<std::int16_t>(Layers.FGLayer.GetChip(c + 1, r + 1));
    }
  }
  return stage;
}

void TStageDocument::SetStageData(const TStageData& stage) {
  for (int y = 0; y < MapHeight; ++y) {
    for (int x = 0; x < MapWidth; ++x) {
      if (IsFieldCell(x, y)) {
        Layers.SetCell(x, y, stage.BGMap[x - 1][y - 1], stage.FGMap[x - 1][y - 1]);
      } else {
        Layers.SetCell(x, y, ChipBorder, ChipBorder);
      }
    }
  }
  Options = {.StageCaption = stage.Caption,
             .MaxCount = stage.MaxCount,
             .EnemyCount = stage.EnemyCount,
             .BGColor = stage.BG_Color,
             .BGHTile = stage.BG_H_Tile,
             .BGVTile = stage.BG_V_Tile,
             .BGBitmap = stage.BG_Bitmap,
             .SIBitmap = stage.SI_Bitmap};
}

void TStageDocument::LoadStage(const std::filesystem::path& file) {
  Layers.ShowObjects(true);
  if (!LoadFromStageFile(file)) MakeRandomStage(*this);
}

bool TStageDocument::LoadFromStageFile(const std::filesystem::path& file) {
  const auto stage = ReadStage(file, StageNum);
  if (stage) SetStageData(*stage);
  return stage.has_value();
}

bool TStageDocument::SaveToStageFile(const std::filesystem::path& file) const {
  return WriteStage(file, StageNum, GetStageData());
}

void TStageDocument::SaveHistory() {
  FHistory.Push(GetStageData());
}

void TStageDocument::ExchangeWith(TStageData& snapshot) {
  SetStageData(std::exchange(snapshot, GetStageData()));
}

void TStageDocument::Undo() {
  if (!FHistory.CanUndo()) return;
  ExchangeWith(*FHistory.Current());
  FHistory.Back();
}

void TStageDocument::Redo() {
  if (FHistory.Forward()) ExchangeWith(*FHistory.Current());
}

}  // namespace karto
