// The stage being edited: its layers, its options and its undo history. It needs no window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "base/random.h"
#include "editor/document/history.h"
#include "editor/document/map_layers.h"
#include "stage/stage_data.h"

namespace karto {

inline constexpr int MaxStageNum = 99;
// The counts of the later enemy kinds are carried along untouched.
inline constexpr int EditedEnemyKinds = 16;

// Everything of a stage but its cells. Texts are the stored GBK bytes.
struct TStageOptions {
  std::string StageCaption;
  std::uint16_t MaxCount = 0;
  tarnvik::TEnemyCounts EnemyCount{};
  tarnvik::TColor BGColor = 0;
  std::uint8_t BGHTile = 0;  // the stored byte; tiled when not 0
  std::uint8_t BGVTile = 0;
  std::string BGBitmap;
  std::string SIBitmap;

  int EnemyTotal() const;
  bool operator==(const TStageOptions&) const = default;
};

// The document only names its background picture. The view loads it once an operation is complete, so a
// damaged picture cannot leave a stage half applied.
class TStageDocument {
 public:
  TStageDocument();

  tarnvik::TStageData GetStageData() const;
  void SetStageData(const tarnvik::TStageData& stage);

  // Record StageNum of the file, or a random stage when that cannot be read.
  void LoadStage(const std::filesystem::path& file);
  bool LoadFromStageFile(const std::filesystem::path& file);
  [[nodiscard]] bool SaveToStageFile(const std::filesystem::path& file) const;

  // To be called before every edit.
  void SaveHistory();
  void Undo();
  void Redo();
  const THistory& History() const { return FHistory; }

  TSpriteEngine Engine;
  TMapLayers Layers{Engine};
  TStageOptions Options;
  int StageNum = 0;  // where the stage is loaded from and saved to; no part of a snapshot
  tarnvik::TRandom Random;

 private:
  void ExchangeWith(tarnvik::TStageData& snapshot);

  THistory FHistory;
};

}  // namespace karto
