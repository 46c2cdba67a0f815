#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "stages/stage_source.h"

#include <gmock/gmock.h>

#include <numeric>
#include <set>
#include <utility>

namespace tarnvik {
namespace {

using TPlace = std::pair<int, int>;  // column and row of a tank's top-left cell
constexpr TPlace FlagPlace = {19, 28};

std::vector<TStageData> ShippedStages() {
  return ReadStages(TARNVIK_ASSETS_DIR "/play/Stage.Dat");
}

bool StopsNormalGun(int wall) {
  return wall >= ChipHardWall;
}

bool TankFits(const TStageData& stage, TPlace place, bool (*blocks)(int wall)) {
  for (const int column : {place.first, place.first + 1}) {
    for (const int row : {place.second, place.second + 1}) {
      if (!IsFieldCell(column + 1, row + 1) || IsWater(stage.BGMap[column][row]) ||
          blocks(stage.FGMap[column][row])) {
        return false;
      }
    }
  }
  return true;
}

std::set<TPlace> PlacesThatReachTheFlag(const TStageData& stage) {
  std::set<TPlace> reached;
  for (std::vector open{FlagPlace}; !open.empty();) {
    const auto [column, row] = open.back();
    open.pop_back();
    if (TankFits(stage, {column, row}, StopsNormalGun) && reached.insert({column, row}).second) {
      open.insert(open.end(), {{column - 1, row}, {column + 1, row}, {column, row - 1}, {column, row + 1}});
    }
  }
  return reached;
}

TEST(Stages, APlainTankReachesTheBaseFromEveryEntryAndStartPlace) {
  const auto stages = ShippedStages();
  ASSERT_EQ(stages.size(), 21U);
  for (const TStageData& stage : stages) {
    // The players' places and the two top corners, which the game always keeps open for enemies.
    std::vector<TPlace> starts = {{16, 28}, {22, 28}, {0, 0}, {FieldWidth - 2, 0}};
    for (int column = 1; column < FieldWidth - 2; ++column) {
      // Also the places that open once a wall is shot away.
      if (TankFits(stage, {column, 0}, StopsNormalGun)) {
        starts.emplace_back(column, 0);
      }
    }
    const auto reached = PlacesThatReachTheFlag(stage);
    for (const TPlace& start : starts) {
      EXPECT_TRUE(reached.contains(start))
          << stage.Caption << " from " << start.first << ", " << start.second;
    }
  }
}

TEST(Stages, TheCampaignUsesEverythingAndGetsHarder) {
  const auto stages = ShippedStages();
  std::set<int> chipGroups, kinds, hidden;
  std::set<std::string> captions;
  int lastTotal = 0;
  int lastAtOnce = 0;
  for (std::size_t index = 1; index < stages.size(); ++index) {
    const TStageData& stage = stages[index];
    for (int column = 0; column < FieldWidth; ++column) {
      for (int row = 0; row < FieldHeight; ++row) {
        chipGroups.insert({ChipGroup(stage.BGMap[column][row]), ChipGroup(stage.FGMap[column][row])});
      }
    }
    for (int kind = 0; kind < EnemyCountSlots; ++kind) {
      if (stage.EnemyCount[kind] > 0) {
        kinds.insert(kind);
      }
    }
    hidden.insert(stage.HiddenCookies);
    captions.insert(stage.Caption);
    const int total = std::accumulate(stage.EnemyCount.begin(), stage.EnemyCount.end(), 0);
    EXPECT_GE(total, std::exchange(lastTotal, total)) << stage.Caption;
    EXPECT_GE(stage.MaxCount, std::exchange(lastAtOnce, stage.MaxCount)) << stage.Caption;
  }
  EXPECT_THAT(chipGroups, testing::IsSupersetOf({0, 4, 8, 12, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60}));
  EXPECT_EQ(kinds.size(), 24U);
  EXPECT_EQ(hidden, (std::set{0, 1, 2, 3}));
  EXPECT_EQ(captions.size(), 20U);
}

TEST(Stages, TheirPicturesAreShipped) {
  for (const TStageData& stage : ShippedStages()) {
    for (const std::string& name : {stage.BG_Bitmap, stage.SI_Bitmap}) {
      EXPECT_TRUE(FindInFolder(TARNVIK_ASSETS_DIR "/play/Map", name)) << stage.Caption << ": " << name;
    }
  }
}

// Settings on lines 2 to 6, "map" on line 7, rows on lines 8 to 37.
std::string Source() {
  std::string text =
      "; note\ncaption = Test\nat_once = 5\ncolor = 112233\nhidden = 2\nrapid = 1 0 0 9\nmap\n";
  text += "..M>3" + std::string(35, '.') + "\r\n";
  for (int row = 1; row < FieldHeight; ++row) {
    const char* middle = row < 27 ? "...." : row == 27 ? "#SS#" : "#..#";
    text += std::string(18, '.') + middle + std::string(18, '.') + "\n";
  }
  return text;
}

TEST(StageSource, BecomesARecord) {
  const TStageData stage = ParseStageSource("a.txt", Source());
  EXPECT_EQ(stage.Caption, "Test");
  EXPECT_EQ(stage.MaxCount, 5);
  EXPECT_EQ(stage.BG_Color, 0x332211U);
  EXPECT_EQ(stage.HiddenCookies, 2);
  EXPECT_EQ(stage.EnemyCount, (TEnemyCounts{0, 0, 0, 0, 1, 0, 0, 9}));
  EXPECT_TRUE(IsWater(stage.BGMap[2][0]) && IsTrees(stage.FGMap[2][0]));
  EXPECT_THAT(stage.FGMap[3][0], testing::AnyOf(30, 31));
  EXPECT_EQ(stage.FGMap[4][0], 38);
}

TEST(StageSource, AMistakeIsReportedWithItsFileAndLine) {
  const struct {
    const char *Right, *Wrong, *Message;
  } mistakes[] = {
      {"Test", "T\xC3\xA9st", "2: error: not plain ASCII"},
      {"= 5", "= 5x", "3: error: \"5x\" is not a number"},
      {"color", "colour", "4: error: unknown key colour"},
      {"hidden", "caption", "5: error: caption is set twice"},
      {"0 9", "0 100", "6: error: 100 is outside 0 to 99"},
      {"0 9", "0 9 1", "6: error: expected 4 counts"},
      {"1 0 0 9", "0 0 0 0", "7: error: the stage has no enemies"},
      {"M>3", "M>", "8: error: the row has 39 cells, not 40"},
      {"M>3", "M?3", "8: error: unknown symbol '?' in column 4"},
      {"..M", ".~M", "8: error: column 2 must be open ground"},
      {"#SS#", "#ST#", "35: error: column 21 leaves a gap in the wall round the flag"},
  };
  const auto failsWith = [](const std::string& text, const std::string& message) {
    EXPECT_THAT([&] { ParseStageSource("a.txt", text); },
                testing::ThrowsMessage<std::runtime_error>("a.txt:" + message));
  };
  for (const auto& [right, wrong, message] : mistakes) {
    std::string text = Source();
    failsWith(text.replace(text.find(right), std::string_view(right).size(), wrong), message);
  }
  failsWith(Source() + "...\n", "38: error: text after the last map row");
  failsWith(Source().substr(0, Source().size() - 41), "36: error: the file ends before map row 30 of 30");
}

}  // namespace
}  // namespace tarnvik
