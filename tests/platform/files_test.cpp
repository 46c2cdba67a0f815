#include "platform/files/files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <QTemporaryDir>
#include <csignal>
#include <tuple>

#include "support/file_faults.h"

namespace tarnvik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

class Files : public testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(Root / "Map" / "Old");
    ASSERT_TRUE(ReplaceTextFile(Root / "Map/Title.jpg", "title"));
    ASSERT_TRUE(ReplaceTextFile(Root / "Map/Old/草地.BMP", "grass"));
    ASSERT_TRUE(ReplaceTextFile(Root / "Stage.Dat", "stages"));
  }

  QTemporaryDir Folder;
  fs::path Root = Folder.path().toStdString();
};

TEST_F(Files, NamesMatchWithEitherSlashAndAnyCase) {
  EXPECT_EQ(ReadTextFile(Root / "MAP\\title.JPG"), "title");
  EXPECT_EQ(ReadTextFile(Root / "map\\old/草地.bmp"), "grass");

  const fs::path before = fs::current_path();
  fs::current_path(Root);
  EXPECT_EQ(ResolvePath("map\\New.Bmp"), "Map/New.Bmp");
  fs::current_path(before);

  fs::copy_file(Root / "Stage.Dat", Root / "Map/title.jpg");
  EXPECT_EQ(ReadTextFile(Root / "map\\title.jpg"), "stages") << "an exact match wins";
}

TEST_F(Files, ReadingRefusesWhatIsMissingTooLargeOrNoFile) {
  EXPECT_THAT(ReadFile(Root / "Stage.Dat", 6), testing::Optional(ElementsAre('s', 't', 'a', 'g', 'e', 's')));
  EXPECT_FALSE(ReadFile(Root / "Stage.Dat", 5));
  EXPECT_FALSE(ReadFile(Root / "Missing"));
  EXPECT_FALSE(ReadFile(Root / "Map"));
  EXPECT_FALSE(ReadFile("/dev/zero"));
  EXPECT_THROW(ReadResource(":/missing"), std::runtime_error);
}

TEST_F(Files, LookupStaysInsideItsFolder) {
  EXPECT_EQ(FindInFolder(Root / "map", "OLD\\草地.bmp"), Root / "Map/Old/草地.BMP");
  for (const std::string& name : std::vector<std::string>{
           "", "Old", "..\\Stage.Dat", "Old/../../Stage.Dat", Root / "Stage.Dat", {"Title.jpg\0x", 11}}) {
    EXPECT_FALSE(FindInFolder(Root / "Map", name)) << name;
  }
}

TEST_F(Files, ReplacingKeepsTheSpellingAndMakesNoFolder) {
  EXPECT_TRUE(ReplaceFile(Root / "STAGE.DAT", {}));
  EXPECT_THAT(ListFiles(Root, ""), ElementsAre("Stage.Dat"));
  EXPECT_EQ(ReadTextFile(Root / "Stage.Dat"), "");
  EXPECT_FALSE(ReplaceTextFile(Root / "Save\\Tank0001.sav", "game"));
}

TEST_F(Files, AFullDiskLeavesTheOldFileWhole) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const rlimit tiny{100, before.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tiny);
  const bool smallWritten = ReplaceTextFile(Root / "Stage.Dat", std::string(860, 'x'));
  const bool largeWritten = ReplaceTextFile(Root / "Stage.Dat", std::string(600000, 'x'));
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(smallWritten);
  EXPECT_FALSE(largeWritten);
  EXPECT_EQ(ReadTextFile(Root / "Stage.Dat"), "stages");
  EXPECT_THAT(ListFiles(Root, ""), ElementsAre("Stage.Dat"));
}

TEST_F(Files, AKilledWriterLeavesTheOldFileOrTheNew) {
  // Of different lengths, so that a file cut short or one version written over the other shows.
  const std::array<std::string, 2> versions{std::string(3 << 20, 'a'), std::string(2 << 20, 'b')};
  const fs::path file = Root / "Stage.Dat";
  const TKillCount count = KillWhileWriting(
      50, [&](int round) { std::ignore = ReplaceTextFile(file, versions[round % 2]); },
      [&] {
        const std::string text = ReadTextFile(file).value_or("");
        EXPECT_TRUE(text == versions[0] || text == versions[1]) << text.size() << " bytes";
      });
  EXPECT_EQ(count.Kills, 50);
  EXPECT_GE(count.InsideWrites, 25) << "too few kills came while the file was written";
}

TEST_F(Files, ListingAndDeletingSeeOnlyFiles) {
  fs::create_directory(Root / "Map/Folder.jpg");
  ASSERT_TRUE(ReplaceTextFile(Root / "Map/A.JPG", ""));
  ASSERT_TRUE(ReplaceTextFile(Root / "Map/B.jpg.old", ""));
  EXPECT_THAT(ListFiles(Root / "map", ".jpg"), ElementsAre("A.JPG", "Title.jpg"));
  EXPECT_THAT(ListFiles(Root / "Save", ".sav"), ElementsAre());

  EXPECT_FALSE(DeleteFile(Root / "Map/Folder.jpg"));
  EXPECT_TRUE(DeleteFile(Root / "map\\a.jpg"));
  EXPECT_THAT(ListFiles(Root / "Map", ".jpg"), ElementsAre("Title.jpg"));
}

}  // namespace
}  // namespace tarnvik
