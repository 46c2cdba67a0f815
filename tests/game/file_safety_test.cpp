// The game's own files, written by the game's own writers, on a disk that is full and under a kill.
#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <array>
#include <functional>
#include <stdexcept>

#include "game/storage/options.h"
#include "game/storage/save_file.h"
#include "platform/files/files.h"
#include "support/file_faults.h"
#include "world/state/hiscore_table.h"

namespace tarnvik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TSaveData SavedGame(int version) {
  TSaveData data{
      .Mode = gmLocal, .SaveTime = 46000.5 + version, .StageNumber = static_cast<std::uint16_t>(2 + version)};
  data.Players[0].Lives = 3;
  data.Players[0].Joined = true;
  return data;
}

TOptionData Settings(int version) {
  TOptionData options;
  options.Credit = 10 + version;
  options.PlayerNames[0] = version == 0 ? "Old" : "Newer name";
  return options;
}

// Write gives version 0 or 1 of the file, written as the game writes it, and false when the game learns that
// it failed: the automatic save tells its caller, the settings tell the player, and the high scores stay in
// memory.
struct TGameFile {
  const char* Name;
  bool Reported;
  int KillVersions;  // how many versions the killed writer takes turns with
  std::function<bool(const fs::path&, int version)> Write;
};

const std::array<TGameFile, 3> GameFiles{{
    {"Save/Tank0001.sav", true, 2,
     [](const fs::path& file, int version) { return SaveGameFile(file, SavedGame(version)); }},
    {"Tank.ini", true, 2,
     [](const fs::path& file, int version) {
       try {
         SaveOptions(file, Settings(version));
         return true;
       } catch (const std::runtime_error& error) {
         EXPECT_THAT(error.what(), HasSubstr("无法保存设置"));
         return false;
       }
     }},
    // A score that does not get in still rewrites the file with what it held, the same bytes every time.
    {"Hiscore.Dat", false, 1,
     [](const fs::path& file, int version) {
       THiscoreTable table(file);
       const int place = table.InsertHiscore("Ace", version == 0 ? 0 : 99999);
       return version == 0 || table.GetHiscore(place).Name == "Ace";
     }},
}};

TEST(GameFiles, AFullDiskLeavesEachFileAsItWas) {
  for (const TGameFile& game : GameFiles) {
    SCOPED_TRACE(game.Name);
    const TSmallDisk disk(64 << 10);
    if (!disk.Mounted()) GTEST_SKIP() << "no memory disk may be mounted here";
    fs::create_directory(disk.Folder() / "Save");
    const fs::path file = disk.Folder() / game.Name;
    ASSERT_TRUE(game.Write(file, 0));
    const TBytes old = ReadFile(file).value();

    disk.Fill();
    const bool reported = !game.Write(file, 1);

    EXPECT_EQ(ReadFile(file), old);
    EXPECT_THAT(disk.Files(), ElementsAre(game.Name, "ballast")) << "a temporary was left";
    EXPECT_EQ(reported, game.Reported);
  }
}

TEST(GameFiles, AGameKilledWhileSavingLeavesEachFileOldOrNew) {
  QTemporaryDir folder;
  const fs::path root = folder.path().toStdString();
  fs::create_directory(root / "Save");
  // What each version looks like, from the writers themselves.
  std::array<std::vector<TBytes>, GameFiles.size()> versions;
  for (std::size_t index = 0; index < GameFiles.size(); ++index) {
    const TGameFile& game = GameFiles[index];
    for (int version = 0; version < game.KillVersions; ++version) {
      ASSERT_TRUE(game.Write(root / game.Name, version));
      versions[index].push_back(ReadFile(root / game.Name).value());
    }
  }

  const TKillCount count = KillWhileWriting(
      50,
      [&](int round) {
        for (const TGameFile& game : GameFiles)
          std::ignore = game.Write(root / game.Name, round % game.KillVersions);
      },
      [&] {
        for (std::size_t index = 0; index < GameFiles.size(); ++index) {
          const TBytes bytes = ReadFile(root / GameFiles[index].Name).value_or(TBytes{});
          EXPECT_THAT(versions[index], testing::Contains(bytes))
              << GameFiles[index].Name << ": " << bytes.size() << " bytes";
        }
      });
  EXPECT_EQ(count.Kills, 50);
  EXPECT_GE(count.InsideWrites, 25) << "too few kills came while the files were written";
}

}  // namespace
}  // namespace tarnvik
