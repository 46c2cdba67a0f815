#include "world/state/hiscore_table.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <limits>

#include "base/bytes.h"
#include "platform/files/files.h"
#include "world/world_fixture.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;

class HiscoreTableTest : public testing::Test {
 protected:
  static std::vector<int> Scores(const THiscoreTable& table) {
    std::vector<int> scores;
    for (int place = 0; place < HiscoreCount; ++place) scores.push_back(table.GetHiscore(place).Score);
    return scores;
  }

  static void WriteRecord(TByteWriter& writer, std::uint8_t nameLength, int score, double date) {
    writer.U8(nameLength);
    writer.Bytes(AsBytes("ABCDEFGHIJKLMNO"));
    writer.I32(score);
    writer.I32(0x01020304);
    writer.F64(date);
  }

  QTemporaryDir Folder;
  std::filesystem::path File = Folder.filePath("Hiscore.Dat").toStdString();
};

TEST_F(HiscoreTableTest, AScoreGoesBelowItsEqualsAndIsKept) {
  THiscoreTable table(File);
  EXPECT_FALSE(FileExists(File));
  EXPECT_EQ(table.InsertHiscore("A name of twenty chrs", 45000), 2);
  EXPECT_EQ(table.InsertHiscore("Too low", 10000), HiscoreCount);
  EXPECT_EQ(std::filesystem::file_size(File), 320U);

  const THiscoreTable reread(File);
  EXPECT_THAT(Scores(reread),
              ElementsAre(50000, 45000, 45000, 40000, 35000, 30000, 25000, 20000, 15000, 10000));
  EXPECT_EQ(reread.GetHiscore(1).Name, "---");
  EXPECT_EQ(reread.GetHiscore(2).Name, "A name of twent");
  EXPECT_NEAR(reread.GetHiscore(2).Date, Now(), 0.1);
  EXPECT_EQ(reread.GetHiscore(11).Score, 0);
}

TEST_F(HiscoreTableTest, DamagedAndMissingRecordsGetTheirDefaults) {
  TByteWriter writer;
  WriteRecord(writer, 15, 90000, 40000.5);
  const TBytes sound = writer.Data();
  WriteRecord(writer, 16, 80000, 40000.5);
  WriteRecord(writer, 3, -1, 40000.5);
  WriteRecord(writer, 3, 70000, std::numeric_limits<double>::quiet_NaN());
  WriteRecord(writer, 3, 60000, 1e12);
  WriteRecord(writer, 3, 26000, 40000.5);
  writer.Zeros(31);
  ASSERT_TRUE(ReplaceFile(File, writer.Data()));

  THiscoreTable table(File);
  EXPECT_THAT(Scores(table),
              ElementsAre(90000, 45000, 40000, 35000, 30000, 26000, 20000, 15000, 10000, 5000));
  EXPECT_EQ(table.GetHiscore(5).Name, "ABC");

  table.InsertHiscore("x", 6000);
  const TBytes written = ReadFile(File).value();
  EXPECT_EQ(TBytes(written.begin(), written.begin() + 32), sound);
}

TEST_F(HiscoreTableTest, TheFileIsReplacedRatherThanWrittenOver) {
  THiscoreTable table(File);
  table.InsertHiscore("first", 60000);
  const auto oldFile = File.parent_path() / "old";
  std::filesystem::create_hard_link(File, oldFile);
  table.InsertHiscore("second", 70000);
  EXPECT_EQ(THiscoreTable(oldFile).GetHiscore(0).Name, "first");
  EXPECT_EQ(THiscoreTable(File).GetHiscore(0).Name, "second");
}

TEST_F(HiscoreTableTest, AnUnwritableFileLeavesTheTableInMemory) {
  THiscoreTable table(File / "missing" / "Hiscore.Dat");
  EXPECT_EQ(table.InsertHiscore("best", 60000), 0);
  EXPECT_EQ(table.GetHiscore(0).Name, "best");
}

TEST_F(HiscoreTableTest, OnlyAPlayerWhoJoinedAndBeatTheLastPlaceQualifies) {
  TTestWorld game;
  game.State.SetJoined(1, true);
  game.State.AddScore(1, 5000);
  game.State.AddScore(2, 9000);
  EXPECT_FALSE(game.State.IsNewHiscore(1));
  EXPECT_FALSE(game.State.IsNewHiscore(2));
  game.State.AddScore(1, 1);
  EXPECT_TRUE(game.State.IsNewHiscore(1));
}

}  // namespace
}  // namespace tarnvik
