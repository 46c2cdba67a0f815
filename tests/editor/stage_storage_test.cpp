#include "base/format.h"
#include "editor/document/random_stage.h"
#include "editor/document/read_number.h"
#include "editor/document/stage_caption.h"
#include "editor/document/text_map.h"
#include "editor/editor_test.h"
#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "support/file_faults.h"

namespace karto {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using StageStorage = TDocumentTest;

TEST_F(StageStorage, TheStageFileKeepsAllButTheGameOnlyFields) {
  const TScratchFolder folder;
  MakeRandomStage(Document);
  TStageData stage = Document.GetStageData();
  stage.BG_Bitmap = "a.jpg";
  stage.SI_Bitmap = "b.jpg";
  stage.BG_H_Tile = false;
  stage.EnemyCount[31] = 300;
  stage.LevelMask = 5;
  stage.HiddenCookies = 3;
  WriteStages({stage});

  TStageDocument other;
  other.LoadStage(StageFileName);
  other.StageNum = 2;
  ASSERT_TRUE(other.SaveToStageFile(StageFileName));
  EXPECT_TRUE(ReadStage(StageFileName, 0) == stage);
  EXPECT_TRUE(ReadStage(StageFileName, 1) == GetEmptyStageData());
  stage.LevelMask = stage.HiddenCookies = 0;
  EXPECT_TRUE(ReadStage(StageFileName, 2) == stage);

  other.StageNum = 3;
  other.LoadStage(StageFileName);
  EXPECT_EQ(other.Options.StageCaption, "Random Stage");
  EXPECT_FALSE(other.History().CanUndo());
}

// Compares bytes, since a record that came back through the editor's types could hide a changed byte.
TEST_F(StageStorage, OddBytesSurviveTheFileTheTextMapAndTheHistory) {
  const TScratchFolder folder;
  MakeRandomStage(Document);
  for (const TOddBytes& odd : OddBytes) {
    TStageData stage = Document.GetStageData();
    stage.BG_Bitmap = odd.BGBitmap;
    stage.SI_Bitmap = odd.SIBitmap;
    TBytes record = EncodeStage(stage);
    record[132] = odd.TileH;
    record[133] = odd.TileV;
    WriteText(StageFileName, AsText(record));

    Document.StageNum = 0;
    ASSERT_TRUE(Document.LoadFromStageFile(StageFileName));
    Document.StageNum = 1;
    ASSERT_TRUE(Document.SaveToStageFile(StageFileName));
    const TBytes file = ReadFile(StageFileName).value();
    EXPECT_EQ(TBytes(file.begin() + StageRecordSize, file.end()), record)
        << int{odd.TileH} << " " << odd.BGBitmap;

    const std::string text = SaveToText(Document);
    EXPECT_THAT(text, HasSubstr(Format("\r\nBG_H_Tile=%d\r\nBG_V_Tile=%d\r\n", odd.TileH, odd.TileV)));
    TStageDocument imported;
    ASSERT_TRUE(LoadFromText(imported, text));
    EXPECT_EQ(EncodeStage(imported.GetStageData()), record) << int{odd.TileH} << " " << odd.BGBitmap;

    Document.SaveHistory();
    Document.SetStageData(GetEmptyStageData());
    Document.Undo();
    EXPECT_EQ(EncodeStage(Document.GetStageData()), record);
    Document.Redo();
    Document.Undo();
    EXPECT_EQ(EncodeStage(Document.GetStageData()), record);
  }
}

TEST_F(StageStorage, AnEditorKilledWhileSavingLeavesTheStageFileOldOrNew) {
  const TScratchFolder folder;
  WriteStages(std::vector<TStageData>(100, GetEmptyStageData()));
  MakeRandomStage(Document);
  TStageDocument other;
  other.Options.StageCaption = "Other";
  std::vector<TBytes> versions;
  for (TStageDocument* document : {&Document, &other}) {
    document->StageNum = 42;
    ASSERT_TRUE(document->SaveToStageFile(StageFileName));
    versions.push_back(ReadFile(StageFileName).value());
  }

  const TKillCount count = KillWhileWriting(
      50,
      [&](int round) { std::ignore = (round % 2 == 0 ? Document : other).SaveToStageFile(StageFileName); },
      [&] {
        const TBytes bytes = ReadFile(StageFileName).value_or(TBytes{});
        EXPECT_TRUE(bytes == versions[0] || bytes == versions[1]) << bytes.size() << " bytes";
      });
  EXPECT_EQ(count.Kills, 50);
  EXPECT_GE(count.InsideWrites, 25) << "too few kills came while the file was written";
}

TEST_F(StageStorage, TheTextMapHasItsFixedForm) {
  Document.StageNum = 7;
  Document.Options = {
      "A\x80"
      "Z",
      12,
      {3, 0, 15},
      0xAB0C,
      true,
      false,
      "bg.jpg",
      "in.jpg"};
  SetGround(1, 0, 0);
  SetObject(0, 0, 63);
  SetObject(1, 0, 254);
  const std::string text = SaveToText(Document);
  EXPECT_THAT(text, StartsWith("[Stage07]\r\nCaption=A\x80Z\r\nBG_Bitmap=bg.jpg\r\nBG_Color=$00AB0C\r\n"
                               "BG_H_Tile=1\r\nBG_V_Tile=0\r\nEnemyCount=3,0,15,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n"
                               "MaxCount=12\r\nSI_Bitmap=in.jpg\r\nBG00=00 01 00 "));
  EXPECT_THAT(text, HasSubstr("00 \r\nFG00=40 FF 00 "));
  EXPECT_THAT(text, EndsWith("00 \r\n[End]\r\n"));
  EXPECT_EQ(text.find("[End]") - text.find("BG00"), 60U * 127);
}

TEST_F(StageStorage, AStageSurvivesTheTextMap) {
  Document.StageNum = 42;
  MakeRandomStage(Document);
  Document.Options.StageCaption = " The [End]\x80x=1";
  Document.Options.BGColor = 0x80000005;
  Document.Options.BGBitmap = "sub\\\xB5\xD8.jpg";
  SetObject(3, 3, 200);
  TStageDocument other;
  ASSERT_TRUE(LoadFromText(other, SaveToText(Document)));
  EXPECT_EQ(other.Options, Document.Options);
  EXPECT_TRUE(other.GetStageData() == Document.GetStageData());
  EXPECT_EQ(other.StageNum, 42);
}

TEST_F(StageStorage, AnImportForgivesWhatIsMissing) {
  MakeRandomStage(Document);
  Document.Options.EnemyCount[16] = 8;
  const TStageData before = Document.GetStageData();
  ASSERT_TRUE(LoadFromText(Document,
                           "hello [stage120]\ncaption=one\rCaption=two\nEnemyCount=3,-5,,$A\nBG_Color=$1\n"
                           "BG_H_Tile=256\nBG_V_Tile=-2\n"
                           "FG03=19 zz 1a 1\n[end]MaxCount=4"));
  EXPECT_EQ(Document.StageNum, 99);
  TStageOptions expected{"one", 4, {3, 5, 0, 10}, 0x102028, 1, 0};
  expected.EnemyCount[16] = 8;
  EXPECT_EQ(Document.Options, expected);
  EXPECT_THAT(Objects(0, 3, 5), ElementsAre(24, -1, 25, -1, -1));
  EXPECT_THAT(Objects(0, 10, 40), Each(-1));
  Document.Undo();
  EXPECT_TRUE(Document.GetStageData() == before);
}

TEST_F(StageStorage, ATextWithoutAHeaderChangesNothing) {
  MakeRandomStage(Document);
  const TStageData before = Document.GetStageData();
  for (const char* text : {"", "Caption=x", "] [Stage1\nCaption=x"}) {
    EXPECT_FALSE(LoadFromText(Document, text));
    EXPECT_TRUE(Document.GetStageData() == before);
    EXPECT_FALSE(Document.History().CanUndo());
  }
}

TEST_F(StageStorage, MangledTextImportsAsAStageThatCanBeStored) {
  using namespace std::string_view_literals;
  constexpr std::array scraps{"[Stage"sv, "]"sv, "[End]"sv,    "="sv,
                              "\n"sv,     "-"sv, "$"sv,        "99999999999999999999"sv,
                              "\0\xFF"sv, ","sv, "Caption="sv, "FF"sv};
  MakeRandomStage(Document);
  const std::string sound = SaveToText(Document);
  TRandom random(1);
  for (int round = 0; round < 600; ++round) {
    std::string text;
    if (round % 2 == 0) {
      text = sound.substr(0, 20 + random(sound.size()));
      for (int i = random(12); i >= 0; --i) {
        const int at = random(std::min<int>(text.size(), 500));
        const int length = random(4);
        text.replace(at, length, scraps[random(scraps.size())]);
      }
    } else {
      // Bare noise, half of it behind a header so that it is read at all.
      text = random(2) == 0 ? "[stage" : "";
      for (int i = random(3000); i > 0; --i) text += static_cast<char>(random(256));
    }
    LoadFromText(Document, text);
    ASSERT_TRUE(Document.StageNum >= 0 && Document.StageNum <= 99);
    ASSERT_TRUE(DecodeStage(EncodeStage(Document.GetStageData())) == Document.GetStageData());
  }
}

TEST(ReadNumber, ReadsAsFarAsItCan) {
  const std::vector<std::tuple<const char*, int, std::size_t>> cases{
      {"12,3", 12, 2}, {"  +7", 7, 4}, {"-7", -7, 2}, {"-7 ", 7, 2}, {"$0A", 10, 3},        {"0Xff", 255, 4},
      {"x1g", 1, 2},   {"$ 1", 0, 1},  {"1A", 1, 1},  {"", 0, 0},    {"$1FFFFFFFF", -1, 10}};
  for (const auto& [text, value, length] : cases) {
    EXPECT_EQ(ReadNumber(text).Value, value) << text;
    EXPECT_EQ(ReadNumber(text).Length, length) << text;
  }
}

TEST(StageCaption, LineBreaksAreOneByte) {
  EXPECT_EQ(StageCaptionToText("X\x80Y\xC8Z"), "X\r\nY\r\nZ");
  EXPECT_EQ(TextToStageCaption("X\r\n\r\nY"), "X\x80\x80Y");
  EXPECT_EQ(TextToStageCaption("\r\n" + std::string(70, 'x')), '\x80' + std::string(62, 'x'));
}

}  // namespace
}  // namespace karto
