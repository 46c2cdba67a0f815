#include "game/stages/stage_loader.h"

#include <algorithm>
#include <map>

#include "game/game_fixture.h"
#include "stage/chips.h"
#include "stage/stage_file.h"
#include "world/items/cookie_sprite.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

TStageData Stage(std::string caption, std::uint16_t levelMask = 0) {
  TStageData stage = GetEmptyStageData();
  stage.Caption = std::move(caption);
  stage.LevelMask = levelMask;
  return stage;
}

// Every inner wall cell a brick; every ground cell water.
TStageData Fortress() {
  TStageData stage = Stage("Fortress");
  for (auto& column : stage.FGMap) column.fill(ChipBrick);
  for (auto& column : stage.BGMap) column.fill(ChipWater);
  return stage;
}

class StageLoading : public TGameFixture {
 protected:
  void WriteStages(const std::vector<TStageData>& stages) {
    TByteWriter bytes;
    for (const TStageData& stage : stages) bytes.Bytes(EncodeStage(stage));
    WriteFile(StageFileName, bytes.Data());
  }

  // The stage intro's preparation, from record `index` at difficulty `level`.
  void Prepare(int index = 1, int level = 2) {
    Game().Campaign.StageIndex = static_cast<std::uint16_t>(index);
    State().SetDifficulty(level);
    TStageLoader(Game()).PrepareStage();
  }

  int Ground(int x, int y) { return Game().World.GroundMap.GetChip(x, y); }
  int Wall(int x, int y) { return Game().World.WallMap.GetChip(x, y); }
  const std::string& StageName() { return Game().Campaign.StageName; }
  std::optional<TPoint> CookieCell(int player) { return Game().HiddenCookies.CookieCell(player); }

  std::vector<TCookieSprite*> Cookies() {
    std::vector<TCookieSprite*> cookies;
    const TSprite& engine = Game().World.Engine;
    for (int i = 0; i < engine.Count(); ++i) {
      if (auto* cookie = dynamic_cast<TCookieSprite*>(&engine.Items(i)); cookie && !cookie->IsDead())
        cookies.push_back(cookie);
    }
    return cookies;
  }
};

TEST_F(StageLoading, TheSearchSkipsStagesMaskedForTheLevelAndWrapsOnceToAHigherLevel) {
  const struct {
    const char* Name;
    std::vector<TStageData> Stages;
    int Index, Level;
    const char* Played;
    int IndexAfter, LevelAfter;
  } cases[] = {
      {"first fits", {Stage("D"), Stage("A"), Stage("B")}, 1, 2, "A", 1, 2},
      {"masked skipped", {Stage("D"), Stage("A", 1 << 2), Stage("B")}, 1, 2, "B", 2, 2},
      {"other level's bit", {Stage("D"), Stage("A", 1 << 3 | 1 << 6)}, 1, 2, "A", 1, 2},
      {"wraps to the demo", {Stage("D"), Stage("A"), Stage("B", 1 << 2)}, 2, 2, "D", 0, 3},
      {"demo masked after the wrap", {Stage("D", 1 << 3), Stage("A", 1 << 2)}, 1, 2, "Random Stage", 1, 3},
      {"level 5 stays", {Stage("D"), Stage("A", 1 << 5)}, 1, 5, "D", 0, 5},
      {"index past the end", {Stage("D"), Stage("A"), Stage("B")}, 7, 0, "D", 0, 1},
      // Every record examined once: the level rises once, the index ends N records on.
      {"all masked",
       {Stage("D", 1 << 2 | 1 << 3), Stage("A", 1 << 2), Stage("B", 1 << 2 | 1 << 3)},
       1,
       2,
       "Random Stage",
       1,
       3},
      {"one record only", {Stage("D")}, 1, 2, "Random Stage", 1, 2},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    WriteStages(test.Stages);
    Prepare(test.Index, test.Level);
    EXPECT_EQ(StageName(), test.Played);
    EXPECT_EQ(Game().Campaign.StageIndex, test.IndexAfter);
    EXPECT_EQ(State().Level(), test.LevelAfter);
  }
}

TEST_F(StageLoading, AnUnusableStageFileGivesARandomStage) {
  TBytes oneAndAHalf = EncodeStage(Stage("D"));
  oneAndAHalf.resize(2 * StageRecordSize - 1, 0x41);
  TBytes garbage(3 * StageRecordSize);
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
  // Small enemy counts, so that the garbage is fought over.
  for (std::size_t i = 144; i < garbage.size(); i += StageRecordSize)
    for (std::size_t word = 0; word < 32; ++word) garbage[i + 2 * word + 1] = 0;
  const struct {
    const char* Name;
    std::optional<TBytes> Bytes;
  } cases[] = {{"missing", std::nullopt}, {"empty", TBytes{}}, {"short of two records", oneAndAHalf}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    std::filesystem::remove_all(Path(StageFileName));
    if (test.Bytes) WriteFile(StageFileName, *test.Bytes);
    Prepare();
    EXPECT_EQ(StageName(), "Random Stage");
    EXPECT_EQ(Game().Campaign.StageIndex, 1);
    EXPECT_TRUE(Shell.Errors.empty());
  }
  std::filesystem::remove_all(Path(StageFileName));
  std::filesystem::create_directory(Path(StageFileName));
  Prepare();
  EXPECT_EQ(StageName(), "Random Stage");
  std::filesystem::remove(Path(StageFileName));

  // Any bytes make some stage; it must play without harm.
  WriteFile(StageFileName, garbage);
  Prepare();
  State().SetCredits(3);
  Game().Screens.SetScreen(gsPlay);
  Hold(1, {TInputState::Up, TInputState::Button1});
  Run(5000);  // the first enemies come 4000 game ms after the start
  EXPECT_TRUE(State().GetTank(1));
  EXPECT_GT(State().TankCount(), 1);
  Run(20000);
  EXPECT_TRUE(Shell.Errors.empty());
}

TEST_F(StageLoading, TheRecordFillsTheMapsInsideABorderRing) {
  TStageData stage = Stage(std::string("Two\x80lines\xFF") + std::string(60, 'x'));
  stage.BGMap[0][0] = ChipIce + 1;
  stage.BGMap[39][29] = ChipWater;
  stage.FGMap[9][4] = ChipSteel;
  stage.FGMap[39][0] = ChipTrees;
  stage.BG_Color = 0x123456;
  stage.BG_H_Tile = false;
  WriteStages({Stage("D"), stage});
  Prepare();

  for (int i = 0; i < MapWidth; ++i) {
    for (const int y : {0, MapHeight - 1}) {
      EXPECT_EQ(Ground(i, y), ChipBorder);
      EXPECT_EQ(Wall(i, y), ChipBorder);
    }
  }
  for (int i = 0; i < MapHeight; ++i) {
    for (const int x : {0, MapWidth - 1}) EXPECT_EQ(Wall(x, i), ChipBorder);
  }
  EXPECT_EQ(Ground(1, 1), ChipNone);  // carved: the corner where enemies enter
  EXPECT_EQ(Ground(40, 30), ChipWater);
  EXPECT_EQ(Wall(10, 5), ChipSteel);
  EXPECT_EQ(Wall(40, 1), ChipNone);  // carved
  EXPECT_EQ(Game().World.GroundMap.BackColor(), 0x123456);
  EXPECT_FALSE(Game().Pictures.TileH);
  EXPECT_TRUE(Game().Pictures.TileV);
  // The bitmap fonts break lines at 255; all 63 stored bytes stay.
  EXPECT_EQ(StageName(), std::string("Two\xFFlines\xFF") + std::string(53, 'x'));

  // The steel wall throws its shadow on the ground's second layer.
  TChipsSprite& ground = Game().World.GroundMap;
  ground.SetLayer(GroundShadowLayer);
  EXPECT_NE(ground.GetChip(11, 6), ChipNone);
  ground.SetLayer(ChipLayer);
}

TEST_F(StageLoading, EnemyCountsAreScaledByTheDifficulty) {
  TStageData stage = Stage("Enemies");
  stage.EnemyCount[0] = 3;
  stage.EnemyCount[5] = 120;
  stage.EnemyCount[23] = 10;
  stage.EnemyCount[24] = 0xBEEF;
  stage.EnemyCount[31] = 7;
  stage.MaxCount = 99;
  WriteStages({Stage("D"), stage});

  Prepare(1, 2);
  EXPECT_EQ(State().EnemyCounts[0], 3);
  EXPECT_EQ(State().EnemyCounts[5], 0);
  EXPECT_EQ(State().EnemyCounts[23], 10);
  EXPECT_EQ(State().EnemyCounts[24], 0xBEEF);
  EXPECT_EQ(State().EnemyCounts[31], 7);
  EXPECT_EQ(State().GetLives(ComputerSide), 13);
  EXPECT_EQ(State().MaxEnemies(), 20);  // 99, clamped

  Prepare(1, 5);  // 175 % and 150 %: 5.25 and 17.5 round up now and then
  EXPECT_GE(State().EnemyCounts[0], 5);
  EXPECT_LE(State().EnemyCounts[0], 6);
  EXPECT_GE(State().EnemyCounts[23], 17);
  EXPECT_LE(State().EnemyCounts[23], 18);
  EXPECT_EQ(State().GetLives(ComputerSide), State().EnemyCounts[0] + State().EnemyCounts[23]);
  EXPECT_EQ(State().MaxEnemies(), 20);

  stage.MaxCount = 0;
  WriteStages({Stage("D"), stage});
  Prepare(1, 0);
  EXPECT_EQ(State().MaxEnemies(), 4);
}

TEST(ScaleRandomly, ExactResultsDrawNothingAndFractionsRoundUpWithTheirChance) {
  TRandom random(5);
  const TRandom before = random;
  EXPECT_EQ(ScaleRandomly(3, 100, random), 3);
  EXPECT_EQ(ScaleRandomly(120, 50, random), 60);
  EXPECT_EQ(ScaleRandomly(0, 175, random), 0);
  EXPECT_EQ(random, before);

  std::map<int, int> results;
  for (int i = 0; i < 4000; ++i) ++results[ScaleRandomly(3, 50, random)];
  EXPECT_EQ(results.size(), 2u);
  EXPECT_NEAR(results[1], 2000, 200);
  EXPECT_NEAR(results[2], 2000, 200);

  results.clear();
  for (int i = 0; i < 4000; ++i) ++results[ScaleRandomly(1, 67, random)];  // 0.67
  EXPECT_NEAR(results[1], 2680, 200);
}

TEST_F(StageLoading, TheStartAreasTheBaseAndTwoEntriesAreCleared) {
  WriteStages({Stage("D"), Fortress()});
  Prepare();
  std::vector<TPoint> clearWalls, clearGround;
  for (const TRect area : {Bounds(1, 1, 2, 2), Bounds(39, 1, 2, 2), Bounds(17, 28, 2, 3),
                           Bounds(23, 28, 2, 3), Bounds(20, 29, 2, 2)}) {
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) clearWalls.push_back({x, y});
  }
  for (const TRect area : {Bounds(1, 1, 2, 2), Bounds(39, 1, 2, 2), Bounds(17, 28, 8, 3)}) {
    for (int y = area.Top; y < area.Bottom; ++y)
      for (int x = area.Left; x < area.Right; ++x) clearGround.push_back({x, y});
  }
  for (int y = 1; y <= FieldHeight; ++y) {
    for (int x = 1; x <= FieldWidth; ++x) {
      const bool noWall = std::ranges::count(clearWalls, TPoint{x, y}) > 0;
      const bool noGround = std::ranges::count(clearGround, TPoint{x, y}) > 0;
      EXPECT_EQ(Wall(x, y), noWall ? ChipNone : ChipBrick) << x << ", " << y;
      EXPECT_EQ(Ground(x, y), noGround ? ChipNone : ChipWater) << x << ", " << y;
    }
  }
  EXPECT_EQ(Shell.Slept, std::chrono::milliseconds(250));
}

TEST_F(StageLoading, HiddenCookiesLieUnderBreakableWallsOutsideTheBase) {
  TStageData stage = Fortress();
  stage.HiddenCookies = 0b11;
  WriteStages({Stage("D"), stage});
  for (int round = 0; round < 20; ++round) {
    Prepare();
    ASSERT_TRUE(CookieCell(1) && CookieCell(2));
    EXPECT_NE(*CookieCell(1), *CookieCell(2));
    for (const TPoint cell : {*CookieCell(1), *CookieCell(2)}) {
      EXPECT_TRUE(cell.X >= 2 && cell.X <= 39 && cell.Y >= 2 && cell.Y <= 29) << cell.X << ", " << cell.Y;
      EXPECT_FALSE(cell.X >= 18 && cell.X <= 23 && cell.Y >= 27) << cell.X << ", " << cell.Y;
      EXPECT_EQ(Wall(cell.X, cell.Y), ChipBrick);
    }
  }

  // One fitting wall outside the base: player 1 takes it and player 2 gets none.
  stage = Stage("One wall");
  stage.HiddenCookies = 0b11;
  for (int x = 17; x <= 22; ++x)
    for (int y = 26; y <= 29; ++y) stage.FGMap[x][y] = ChipHardWall;  // map cells 18..23 x 27..30
  stage.FGMap[4][4] = ChipIndestructible;
  stage.FGMap[30][10] = ChipSteel + 5;
  WriteStages({Stage("D"), stage});
  Prepare();
  EXPECT_EQ(CookieCell(1), (TPoint{31, 11}));
  EXPECT_FALSE(CookieCell(2));

  stage.HiddenCookies = 0b10;
  WriteStages({Stage("D"), stage});
  Prepare();
  EXPECT_FALSE(CookieCell(1));
  EXPECT_EQ(CookieCell(2), (TPoint{31, 11}));
}

TEST_F(StageLoading, ACookieComesOutWhenItsOwnWallIsGone) {
  TStageData stage = Fortress();
  stage.HiddenCookies = 0b11;
  WriteStages({Stage("D"), stage});
  Prepare();
  const TPoint first = *CookieCell(1);
  const TPoint second = *CookieCell(2);
  TChipsSprite& walls = Game().World.WallMap;
  TPoint beside{first.X + 1, first.Y};
  if (beside == second || beside.X > 39) beside = {first.X - 1, first.Y};
  if (beside == second || beside.X < 2) beside = {first.X, first.Y == 2 ? 3 : first.Y - 1};

  walls.SetChip(first.X, first.Y, ChipHalfBrickTop);  // damaged, still standing
  walls.SetChip(beside.X, beside.Y, ChipNone);
  EXPECT_TRUE(Cookies().empty());
  EXPECT_EQ(CookieCell(1), first);

  Sounds.Played.clear();
  walls.SetChip(first.X, first.Y, ChipBurntTrees);
  ASSERT_EQ(Cookies().size(), 1u);
  TCookieSprite& cookie = *Cookies().front();
  EXPECT_EQ(cookie.Kind, TCookieKind::MaxLevels);
  EXPECT_EQ(cookie.X, first.X * CellSize);
  EXPECT_EQ(cookie.Y, first.Y * CellSize);
  EXPECT_EQ(Sounds.Played, std::vector{TSound::HitWall2});
  EXPECT_FALSE(CookieCell(1));

  walls.SetChip(second.X, second.Y, ChipNone);
  ASSERT_EQ(Cookies().size(), 2u);
  EXPECT_EQ(Cookies().back()->Kind, TCookieKind::MaxSupplies);
  walls.SetChip(first.X, first.Y, ChipBrick);
  walls.SetChip(first.X, first.Y, ChipNone);
  EXPECT_EQ(Cookies().size(), 2u);
}

TEST_F(StageLoading, TheDemoHidesNoCookies) {
  TStageData demo = Fortress();
  demo.HiddenCookies = 0b11;
  WriteStages({demo, Stage("A")});
  TStageLoader(Game()).ClearWorld();
  TStageLoader(Game()).PrepareDemo();
  EXPECT_EQ(StageName(), "Fortress");
  EXPECT_EQ(Game().Campaign.StageNumber, 0);
  EXPECT_FALSE(CookieCell(1));
  EXPECT_FALSE(CookieCell(2));
  Game().World.WallMap.SetChip(5, 5, ChipNone);
  EXPECT_TRUE(Cookies().empty());
}

TEST_F(StageLoading, ARandomStageFollowsItsStageNumber) {
  Game().Campaign.StageNumber = 7;
  int walls = 0, single = 0;
  for (int round = 0; round < 10; ++round) {
    Prepare();
    EXPECT_EQ(StageName(), "Random Stage");
    EXPECT_EQ(State().MaxEnemies(), 10);
    int total = 0;
    for (int kind = 0; kind < EnemyKindCount; ++kind) {
      EXPECT_LE(State().EnemyCounts[kind], 2);
      total += State().EnemyCounts[kind];
    }
    EXPECT_EQ(State().GetLives(ComputerSide), total);
    EXPECT_EQ(Game().World.GroundMap.BackColor(), DefaultStageColor);
    EXPECT_TRUE(Game().Pictures.TileH && Game().Pictures.TileV);
    EXPECT_TRUE(CookieCell(1));
    for (int y = 1; y <= FieldHeight; ++y) {
      for (int x = 1; x <= FieldWidth; ++x) {
        const int wall = Wall(x, y);
        EXPECT_TRUE(wall == ChipNone || (wall >= ChipTrees && wall < ChipShadow) || IsWall(wall)) << wall;
        if (IsWall(wall)) ++walls;
        if (wall >= ChipBrick && wall < ChipIndestructible) ++single;
        if (IsWall(wall) && (x < 19 || x > 22 || y < 28)) {
          EXPECT_LT(Ground(x, y), ChipWater);
        }
      }
    }
    // The brick block about the flag, less the flag's own place.
    EXPECT_TRUE(IsWholeBrick(Wall(19, 28)) && IsWholeBrick(Wall(22, 30)));
    EXPECT_EQ(Wall(20, 29), ChipNone);
  }
  // Stage 7 puts a single wall on about a quarter of the cells that are not water.
  EXPECT_GT(single, 10 * 1200 / 6);
  EXPECT_LT(single, 10 * 1200 / 3);
  EXPECT_GT(walls, single);
}

}  // namespace
}  // namespace tarnvik
