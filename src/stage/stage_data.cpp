#include "stage/stage_data.h"

namespace tarnvik {
namespace {

// Stretches of the record that hold nothing.
constexpr std::size_t GapAfterTiling = 10;
constexpr std::size_t GapAfterCookies = 11;
constexpr std::size_t GapBeforeMaps = 912;

void WriteMap(TByteWriter& writer, const TStageMap& map) {
  for (const auto& column : map) {
    for (const std::int16_t chip : column) {
      writer.I16(chip);
    }
  }
}

void ReadMap(TByteReader& reader, TStageMap& map) {
  for (auto& column : map) {
    for (std::int16_t& chip : column) {
      chip = reader.I16();
    }
  }
}

}  // namespace

TStageData GetEmptyStageData() {
  return {.Caption = "Undefined Stage", .MaxCount = 5};
}

TBytes EncodeStage(const TStageData& stage) {
  TByteWriter writer;
  writer.ShortString(stage.Caption, StageTextLength);
  writer.ShortString(stage.BG_Bitmap, StageTextLength);
  writer.U32(stage.BG_Color);
  writer.U8(stage.BG_H_Tile);
  writer.U8(stage.BG_V_Tile);
  writer.Zeros(GapAfterTiling);
  for (const std::uint16_t count : stage.EnemyCount) {
    writer.U16(count);
  }
  writer.U16(stage.MaxCount);
  writer.U16(stage.LevelMask);
  writer.U8(stage.HiddenCookies);
  writer.Zeros(GapAfterCookies);
  writer.ShortString(stage.SI_Bitmap, StageTextLength);
  writer.Zeros(GapBeforeMaps);
  WriteMap(writer, stage.BGMap);
  WriteMap(writer, stage.FGMap);
  return writer.Data();
}

TStageData DecodeStage(TByteSpan record) {
  TByteReader reader(record);
  TStageData stage;
  stage.Caption = reader.ShortString(StageTextLength);
  stage.BG_Bitmap = reader.ShortString(StageTextLength);
  stage.BG_Color = reader.U32();
  stage.BG_H_Tile = reader.U8();
  stage.BG_V_Tile = reader.U8();
  reader.Skip(GapAfterTiling);
  for (std::uint16_t& count : stage.EnemyCount) {
    count = reader.U16();
  }
  stage.MaxCount = reader.U16();
  stage.LevelMask = reader.U16();
  stage.HiddenCookies = reader.U8();
  reader.Skip(GapAfterCookies);
  stage.SI_Bitmap = reader.ShortString(StageTextLength);
  reader.Skip(GapBeforeMaps);
  ReadMap(reader, stage.BGMap);
  ReadMap(reader, stage.FGMap);
  return stage;
}

}  // namespace tarnvik
