#include "stage/stage_data.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tarnvik {
namespace {

void Put(TBytes& record, std::size_t offset, const TBytes& bytes) {
  std::ranges::copy(bytes, record.data() + offset);
}

TBytes RecordWithEmptyMaps() {
  TBytes record(6000, 0xFF);
  std::fill_n(record.begin(), 1200, 0);
  return record;
}

TEST(StageData, EveryFieldLiesAtItsOffset) {
  TStageData stage{.Caption = "A\x80Z",
                   .BG_Bitmap = "b",
                   .BG_Color = 0x80112233,
                   .BG_H_Tile = false,
                   .MaxCount = 0x0102,
                   .LevelMask = 0x0304,
                   .HiddenCookies = 2,
                   .SI_Bitmap = "s"};
  stage.EnemyCount[0] = 7;
  stage.EnemyCount[31] = 0xABCD;
  stage.BGMap[0][1] = 3;
  stage.BGMap[1][0] = 4;
  stage.BGMap[39][29] = -2;
  stage.FGMap[0][0] = 24;
  stage.FGMap[39][29] = 0x0140;

  TBytes record = RecordWithEmptyMaps();
  Put(record, 0, {3, 'A', 128, 'Z'});
  Put(record, 64, {1, 'b'});
  Put(record, 128, {0x33, 0x22, 0x11, 0x80, 0, 1});
  Put(record, 144, {7, 0});
  Put(record, 206, {0xCD, 0xAB, 2, 1, 4, 3, 2});
  Put(record, 224, {1, 's'});
  Put(record, 1202, {3, 0});
  Put(record, 1260, {4, 0});
  Put(record, 3598, {0xFE, 0xFF, 24, 0});
  Put(record, 5998, {0x40, 1});

  EXPECT_EQ(EncodeStage(stage), record);
  EXPECT_EQ(DecodeStage(record), stage);
}

TEST(StageData, TheEmptyStageHasItsFixedBytes) {
  TBytes record = RecordWithEmptyMaps();
  record[0] = 15;
  std::ranges::copy(AsBytes("Undefined Stage"), record.data() + 1);
  Put(record, 128, {0x28, 0x20, 0x10, 0, 1, 1});
  record[208] = 5;
  EXPECT_EQ(EncodeStage(GetEmptyStageData()), record);
}

TEST(StageData, OddContentStaysInsideItsField) {
  const TStageData garbage = DecodeStage(TBytes(6000, 'x'));
  EXPECT_EQ(garbage.Caption, std::string(63, 'x'));
  EXPECT_EQ(garbage.BG_H_Tile, std::uint8_t{'x'});

  const TStageData wordy = DecodeStage(EncodeStage({.Caption = std::string(300, 'c'), .BG_Bitmap = "b"}));
  EXPECT_EQ(wordy.Caption, std::string(63, 'c'));
  EXPECT_EQ(wordy.BG_Bitmap, "b");

  EXPECT_THROW(DecodeStage(TBytes(5999)), EReadError);
}

}  // namespace
}  // namespace tarnvik
