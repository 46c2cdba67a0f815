// One stage as the editor stores it and the game plays it, and its fixed-size record form.
#pragma once

#include "base/bytes.h"
#include "base/color.h"
#include "stage/chips.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tarnvik {

constexpr std::size_t StageRecordSize = 6000;
constexpr std::size_t StageTextLength = 63;  // the longest caption or picture name, in bytes
constexpr char CaptionLineBreak = '\x80';
constexpr TColor DefaultStageColor = 0x102028;

constexpr int EnemyKindCount = 24;
constexpr int EnemyCountSlots = 32;   // the slots behind the last kind are only carried along
constexpr int MaxEnemiesOfKind = 99;  // the game takes a larger count as 0

// Indexed [column][row], without the border ring.
using TStageMap = std::array<std::array<std::int16_t, FieldHeight>, FieldWidth>;
using TEnemyCounts = std::array<std::uint16_t, EnemyCountSlots>;

constexpr TStageMap EmptyStageMap() {
  TStageMap map{};
  for (auto& column : map) {
    column.fill(ChipNone);
  }
  return map;
}

// Texts are the stored GBK bytes. Picture names are relative to the folder "Map"; empty means none.
struct TStageData {
  std::string Caption;
  std::string BG_Bitmap;
  TColor BG_Color = DefaultStageColor;
  // Tiling is on for any byte but 0. The byte is kept as it came, so that a stage passes through the editor
  // unchanged.
  std::uint8_t BG_H_Tile = 1;
  std::uint8_t BG_V_Tile = 1;
  TEnemyCounts EnemyCount{};
  std::uint16_t MaxCount = 0;         // enemies on the field at once
  std::uint16_t LevelMask = 0;        // bit L: the stage is skipped at difficulty level L
  std::uint8_t HiddenCookies = 0;     // bit 0, bit 1: a bonus for player 1, 2 lies under a wall
  std::string SI_Bitmap;              // the stage-in picture
  TStageMap BGMap = EmptyStageMap();  // ground
  TStageMap FGMap = EmptyStageMap();  // walls and trees

  bool operator==(const TStageData&) const = default;
};

// The "Undefined Stage" with which the editor pads the stage file.
TStageData GetEmptyStageData();

// Always StageRecordSize bytes; texts that are too long are cut.
TBytes EncodeStage(const TStageData& stage);

// Throws EReadError when the record is shorter than StageRecordSize; any content is accepted.
TStageData DecodeStage(TByteSpan record);

}  // namespace tarnvik
