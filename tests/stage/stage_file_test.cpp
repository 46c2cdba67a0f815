#include "stage/stage_file.h"

#include "platform/files/files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

namespace tarnvik {
namespace {

class StageFile : public testing::Test {
 protected:
  // Bytes that would not survive decoding and encoding, and that differ from record to record.
  TBytes MakeFile(std::size_t size) {
    TBytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
      bytes[i] = static_cast<std::uint8_t>(i % 251);
    }
    EXPECT_TRUE(ReplaceFile(File, bytes));
    return bytes;
  }

  QTemporaryDir Folder;
  std::filesystem::path File = Folder.filePath(StageFileName).toStdString();
  TStageData Stage{.Caption = "Saved", .MaxCount = 9};
};

TEST_F(StageFile, OnlyWholeRecordsAreRead) {
  const TBytes bytes = MakeFile(17999);
  const TStageData second = DecodeStage(TByteSpan(bytes).subspan(6000));
  EXPECT_EQ(ReadStages(File), (std::vector{DecodeStage(bytes), second}));
  EXPECT_EQ(ReadStage(File, 1), second);
  EXPECT_FALSE(ReadStage(File, 2));
  EXPECT_FALSE(ReadStage(File, -1));
}

TEST_F(StageFile, AMissingFileIsNeitherReadNorCreated) {
  EXPECT_TRUE(ReadStages(File).empty());
  EXPECT_FALSE(ReadStage(File, 0));
  EXPECT_FALSE(WriteStage(File, 0, Stage));
  EXPECT_TRUE(std::filesystem::is_empty(File.parent_path()));
}

TEST_F(StageFile, SavingLeavesEveryOtherByteAlone) {
  TBytes expected = MakeFile(18100);
  std::ranges::copy(EncodeStage(Stage), expected.data() + 6000);
  EXPECT_FALSE(WriteStage(File, -1, Stage));
  ASSERT_TRUE(WriteStage(File, 1, Stage));
  EXPECT_EQ(ReadFile(File), expected);
}

TEST_F(StageFile, SavingBeyondTheEndPadsOverAPartialRecord) {
  TByteWriter expected;
  expected.Bytes(TByteSpan(MakeFile(18100)).first(18000));
  for (const TStageData& stage : {GetEmptyStageData(), GetEmptyStageData(), Stage}) {
    expected.Bytes(EncodeStage(stage));
  }
  ASSERT_TRUE(WriteStage(File, 5, Stage));
  EXPECT_EQ(ReadFile(File), expected.Data());
}

}  // namespace
}  // namespace tarnvik
