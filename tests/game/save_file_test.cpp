#include "game/storage/save_file.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <limits>

#include "platform/files/files.h"

namespace tarnvik {
namespace {

void Put(TBytes& record, std::size_t offset, const TBytes& bytes) {
  std::ranges::copy(bytes, record.data() + offset);
}

TBytes Unscrambled(TBytes bytes) {
  ScrambleBuffer(bytes);
  return bytes;
}

class SaveFile : public testing::Test {
 protected:
  TBytes Stored() const { return ReadFile(File).value_or(TBytes{}); }

  QTemporaryDir Folder;
  std::filesystem::path File = Folder.filePath("Tank0001.sav").toStdString();
};

// So few bytes are set that the checksum can be worked out by hand: each byte counts with the weight 2i + 1
// from the start (low half) and 2(860 - i) + 1 from the end (high half). Saves already on players' disks
// rely on these weights and on the scrambling mask staying as they are.
TEST_F(SaveFile, ASparseRecordHasItsChecksumAndMask) {
  TSaveData data{.Mode = gmHost, .StageNumber = 2};
  data.Players[0].Lives = 3;
  data.Players[0].Joined = true;
  ASSERT_TRUE(SaveGameFile(File, data));

  TBytes plain(SaveRecordSize, 0);
  Put(plain, 4, {1});
  Put(plain, 562, {2});
  Put(plain, 632, {3});
  Put(plain, 652, {0xFF, 0xFF});
  // low: 1*9 + 2*1125 + 3*1265 + 255*(1305 + 1307) = 672114 = 16754 mod 65536
  // high: 1*1713 + 2*597 + 3*457 + 255*(417 + 415) = 216438 = 19830 mod 65536
  const std::uint32_t checksum = 19830u << 16 | 16754u;
  Put(plain, 0, {checksum & 0xFF, checksum >> 8 & 0xFF, checksum >> 16 & 0xFF, checksum >> 24});

  const TBytes stored = Stored();
  EXPECT_EQ(Unscrambled(stored), plain);
  EXPECT_EQ(TBytes(stored.begin() + 4, stored.begin() + 10), (TBytes{0x7D, 0x67, 0xF2, 0x86, 0xD9, 0xA4}));
  EXPECT_EQ(LoadGameFile(File), data);
}

TEST_F(SaveFile, EveryFieldLiesAtItsOffset) {
  TSaveData data{.Mode = gmHost,
                 .ProviderName = "TCP",
                 .SessionName = std::string(300, 's'),
                 .PlayerName = "Player with a long name",
                 .StartTime = 1.5,
                 .SaveTime = -2.0,
                 .StartDifficulty = 0x0102,
                 .Level = 0x0304,
                 .CreditOption = 0x0506,
                 .Credits = 0x0708,
                 .StageIndex = 0x090A,
                 .StageNumber = 0x0B0C};
  data.Players[0] = {.Score = 0x11223344,
                     .Lives = 2,
                     .Name = "Ada",
                     .Joined = true,
                     .Played = false,
                     .LifeStep = 5,
                     .CarryOver = {.Life = 0x0180,
                                   .SpeedLevel = 3,
                                   .PowerLevel = 2,
                                   .Ammo = 0x0100,
                                   .Weapon = TWeapon::Mine,
                                   .Armour = TArmour::MemoryOfSea,
                                   .Kept = true}};
  data.Players[1] = {.Lives = 0, .Name = std::string(20, 'b'), .Played = true};
  ASSERT_TRUE(SaveGameFile(File, data));

  TBytes plain(SaveRecordSize, 0);
  Put(plain, 4, {1, 0, 0, 0});
  Put(plain, 8, {3, 'T', 'C', 'P'});
  plain[264] = 255;
  std::fill_n(plain.begin() + 265, 255, 's');
  plain[520] = 15;
  std::ranges::copy(AsBytes("Player with a l"), plain.begin() + 521);
  Put(plain, 536, {0, 0, 0, 0, 0, 0, 0xF8, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0});
  Put(plain, 552, {2, 1, 4, 3, 6, 5, 8, 7, 0x0A, 9, 0x0C, 0x0B});
  Put(plain, 628, {0x44, 0x33, 0x22, 0x11, 2, 0, 0, 0, 3, 'A', 'd', 'a'});
  Put(plain, 652, {0xFF, 0xFF, 0, 0, 5, 0, 0, 0});
  Put(plain, 724, {0x80, 1, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0, 0, 5, 4, 0xFF, 0xFF});
  plain[752] = 15;
  std::fill_n(plain.begin() + 753, 15, 'b');
  Put(plain, 768, {0, 0, 0xFF, 0xFF});

  const TBytes stored = Stored();
  ASSERT_EQ(stored.size(), SaveRecordSize);
  const TBytes unscrambled = Unscrambled(stored);
  for (std::size_t offset = 4; offset < SaveRecordSize; ++offset)
    EXPECT_EQ(unscrambled[offset], plain[offset]) << "at offset " << offset;

  TSaveData expected = data;
  expected.SessionName.resize(255);
  expected.PlayerName.resize(15);
  expected.Players[1].Name.resize(15);
  EXPECT_EQ(LoadGameFile(File), expected);
}

// Each case spoils a good file in one way. A record with a good checksum counts as damaged too when playing
// it would index past a table or leave nobody to play.
TEST_F(SaveFile, DamagedFilesAreRefused) {
  TSaveData good{.Mode = gmLocal, .StageIndex = 3, .StageNumber = 3};
  good.Players[0] = {.Score = 1200, .Lives = 2, .Joined = true, .Played = true, .LifeStep = 1};
  good.Players[1] = {.Lives = 1, .Joined = true};

  const auto rewritten = [&](std::function<void(TSaveData&)> spoil) {
    return [&good, spoil](const std::filesystem::path& file) {
      TSaveData data = good;
      spoil(data);
      ASSERT_TRUE(SaveGameFile(file, data));
    };
  };
  const auto edited = [&](std::function<void(TBytes&)> spoil) {
    return [&good, spoil](const std::filesystem::path& file) {
      ASSERT_TRUE(SaveGameFile(file, good));
      TBytes bytes = ReadFile(file).value();
      spoil(bytes);
      ASSERT_TRUE(ReplaceFile(file, bytes));
    };
  };
  const struct {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
  } cases[] = {
      {"missing", [](const auto&) {}},
      {"empty", [](const auto& file) { ASSERT_TRUE(ReplaceFile(file, TBytes{})); }},
      {"a folder", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"859 bytes", edited([](TBytes& bytes) { bytes.pop_back(); })},
      {"garbage", [](const auto& file) { ASSERT_TRUE(ReplaceFile(file, TBytes(SaveRecordSize, 0x5A))); }},
      {"first byte changed", edited([](TBytes& bytes) { bytes.front() ^= 1; })},
      {"a score byte changed", edited([](TBytes& bytes) { bytes[629] += 1; })},
      {"last byte changed", edited([](TBytes& bytes) { bytes.back() ^= 0x80; })},
      {"two bytes swapped", edited([](TBytes& bytes) { std::swap(bytes[700], bytes[701]); })},
      {"weapon out of range",
       rewritten([](TSaveData& data) { data.Players[1].CarryOver.Weapon = TWeapon{6}; })},
      {"armour out of range",
       rewritten([](TSaveData& data) { data.Players[0].CarryOver.Armour = TArmour{5}; })},
      {"speed level out of range",
       rewritten([](TSaveData& data) { data.Players[0].CarryOver.SpeedLevel = 4; })},
      {"power level out of range",
       rewritten([](TSaveData& data) { data.Players[0].CarryOver.PowerLevel = -1; })},
      {"negative life step", rewritten([](TSaveData& data) { data.Players[0].LifeStep = -1; })},
      {"negative lives", rewritten([](TSaveData& data) { data.Players[1].Lives = -5; })},
      {"negative score", rewritten([](TSaveData& data) { data.Players[0].Score = -1; })},
      {"nobody with lives",
       rewritten([](TSaveData& data) { data.Players[0].Lives = data.Players[1].Lives = 0; })},
  };
  for (const auto& damage : cases) {
    SCOPED_TRACE(damage.Name);
    const std::filesystem::path file = Folder.filePath(damage.Name).toStdString();
    damage.Make(file);
    EXPECT_FALSE(LoadGameFile(file));
  }
}

TEST_F(SaveFile, TrailingBytesUnknownModesAndHugeScoresStillLoad) {
  TSaveData data{.Mode = 7};
  data.Players[1].Lives = 1;
  data.Players[1].Score = std::numeric_limits<int>::max();
  ASSERT_TRUE(SaveGameFile(File, data));
  TBytes longer = Stored();
  longer.resize(2000, 0xEE);
  ASSERT_TRUE(ReplaceFile(File, longer));
  // The load dialog lists such a game as of an unknown kind; only resuming refuses it.
  const auto loaded = LoadGameFile(File);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, data);
  EXPECT_FALSE(CanResume(*loaded));
  EXPECT_TRUE(CanResume({.Mode = gmLocal}));
  EXPECT_TRUE(CanResume({.Mode = gmHost}));
  EXPECT_FALSE(CanResume({.Mode = gmClient}));
}

TEST_F(SaveFile, NewGamesTakeTheFirstFreeNumberAndNeverMakeTheFolder) {
  const std::filesystem::path data = Folder.path().toStdString();
  const std::filesystem::path save = data / "Save";
  EXPECT_EQ(UnusedSaveFile(data), save / "Tank0001.sav");
  EXPECT_FALSE(SaveGameFile(UnusedSaveFile(data), {}));
  EXPECT_FALSE(std::filesystem::exists(save));

  std::filesystem::create_directory(save);
  for (const char* name : {"Tank0001.sav", "Tank0003.sav"}) ASSERT_TRUE(ReplaceFile(save / name, TBytes{}));
  EXPECT_EQ(UnusedSaveFile(data), save / "Tank0002.sav");
}

}  // namespace
}  // namespace tarnvik
