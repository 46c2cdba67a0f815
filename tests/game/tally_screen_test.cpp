#include "game/screens/tally_screen.h"

#include <algorithm>

#include "game/game_fixture.h"
#include "game/stages/stage_loader.h"
#include "world/items/cookie_sprite.h"
#include "world/tanks/enemy_tank.h"

namespace tarnvik {
namespace {

constexpr int PanelWidth = 264;

class TallyScreen : public TGameFixture {
 protected:
  TallyScreen() {
    Turn(5);  // the first screen, then nothing of it left
    TStageLoader(Game()).ClearWorld();
  }

  // A player who took part in the stage just ended, with `kills` of each kind.
  void SetPlayer(int player, int lives, const std::map<int, int>& kills = {}, int score = 1000) {
    TPlayerInfo info = State().GetPlayerInfo(player);
    info.Lives = lives;
    info.Score = score;
    info.Joined = info.Played = true;
    State().SetPlayerInfo(player, info);
    for (const auto& [kind, count] : kills)
      (*State().GetKills(player))[kind] = static_cast<std::uint16_t>(count);
  }

  void ShowTally() {
    Game().Screens.SetScreen(gsStageScore);
    Turn(5);
    ASSERT_EQ(Screen(), gsStageScore);
  }

  std::vector<TAutoSprite*> Panels() {
    std::vector<TAutoSprite*> panels;
    const TSprite& engine = Game().World.Engine;
    for (int i = 0; i < engine.Count(); ++i) {
      auto* panel = dynamic_cast<TAutoSprite*>(&engine.Items(i));
      if (panel && !panel->IsDead() && panel->Image == &Game().World.Image(TImage::StageScore))
        panels.push_back(panel);
    }
    std::ranges::sort(panels, {}, [](const TAutoSprite* panel) { return panel->X; });
    return panels;
  }

  static std::vector<TStringSprite*> Texts(const TSprite& panel) {
    std::vector<TStringSprite*> texts;
    for (int i = 0; i < panel.Count(); ++i) {
      if (auto* text = dynamic_cast<TStringSprite*>(&panel.Items(i)); text && !text->IsDead())
        texts.push_back(text);
    }
    return texts;
  }

  static TStringSprite* Find(const TSprite& panel, std::string_view text) {
    for (TStringSprite* sprite : Texts(panel))
      if (sprite->Text() == text) return sprite;
    return nullptr;
  }

  static int Count(const TSprite& panel, std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(
        Texts(panel), [prefix](const TStringSprite* text) { return text->Text().starts_with(prefix); }));
  }
};

TEST_F(TallyScreen, KillsAreCountedByRowAndWeighed) {
  std::map<int, int> kills;
  for (int kind = 0; kind < EnemyKindCount; ++kind) kills[kind] = kind + 1;
  SetPlayer(1, 1, kills);
  ShowTally();
  ASSERT_EQ(Panels().size(), 1u);
  TAutoSprite& panel = *Panels().front();
  // Player 1's panel comes in from the left, waits and goes back.
  ASSERT_EQ(panel.KeyFrameCount(), 3);
  EXPECT_EQ(panel.KeyFrames().back().X, CellSize - PanelWidth);
  EXPECT_EQ(panel.Y, 126);

  // Categories, by kind: 0 1 | 2 3 | 4..7 | 20..23 | 16..19 | 8..11 | 12 13 | 14 15.
  const struct {
    const char* Line;
    const char* Points;
  } rows[] = {{" 3       7    x1 =", "10"},
              {"26      90    x2 =", "232"},
              {"74      42    x3 =", "348"},
              {"27      31    x4 =", "232"}};
  for (int row = 0; row < 4; ++row) {
    SCOPED_TRACE(row);
    const TStringSprite* line = Find(panel, rows[row].Line);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->X, 60);
    EXPECT_EQ(line->Y, 32 * row + 110);
  }
  const TStringSprite* hits = Find(panel, "MaxHits  0");
  const TStringSprite* combos = Find(panel, "MaxCombos  0");
  ASSERT_TRUE(hits && combos);
  EXPECT_EQ(hits->X, 28);
  EXPECT_EQ(combos->X, 240 - 12 * 8);
  EXPECT_EQ(combos->Y, 74);

  Run(1800);  // 2160 game ms: everything has rolled
  EXPECT_EQ(panel.X, (320 - PanelWidth) / 2 + CellSize);
  for (int row = 0; row < 4; ++row) {
    const auto texts = Texts(panel);
    const auto points =
        std::ranges::find(texts, 32 * row + 106, [](const TStringSprite* text) { return text->Y; });
    ASSERT_NE(points, texts.end()) << row;
    EXPECT_EQ((*points)->Text(), rows[row].Points);
    EXPECT_EQ((*points)->X, 240 - 2 * 12);  // right-aligned as the number started: " 0"
  }
  const TStringSprite* total = Find(panel, "822");
  ASSERT_TRUE(total);
  EXPECT_EQ(total->X, 240 - 3 * 18);
  EXPECT_EQ(total->Y, 256);
}

TEST_F(TallyScreen, TheBetterPlayerOfAWonStageGetsTheReward) {
  const struct {
    const char* Name;
    int Kills1, Kills2;  // -1: the player did not play
    int Level;
    int Lives;
    int Reward1, Reward2;
    bool Sound;
  } cases[] = {
      {"a tie", 12, 12, 2, 1, 1000, 1000, false},      {"ahead", 13, 12, 2, 1, 3000, 0, true},
      {"behind", 12, 13, 2, 1, 0, 3000, true},         {"alone with nothing", 0, -1, 2, 1, 0, 0, false},
      {"alone", 1, -1, 2, 1, 1000, 0, false},          {"ahead at level 5", 13, 12, 5, 1, 7500, 0, false},
      {"ahead at level 0", 2, 1, 0, 1, 990, 0, false}, {"lost", 13, 12, 2, 0, 0, 0, false},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.Name);
    Restart();
    Turn(5);
    TStageLoader(Game()).ClearWorld();
    State().SetDifficulty(test.Level);
    SetPlayer(1, test.Lives, {{0, test.Kills1}});
    if (test.Kills2 >= 0) SetPlayer(2, test.Lives, {{1, test.Kills2}});
    ShowTally();
    ASSERT_EQ(Panels().size(), test.Kills2 >= 0 ? 2u : 1u);
    Sounds.Played.clear();
    Run(3000);
    EXPECT_EQ(State().GetScore(1) - 1000, test.Reward1);
    EXPECT_EQ(State().GetScore(2) - (test.Kills2 >= 0 ? 1000 : 0), test.Reward2);
    EXPECT_EQ(std::ranges::count(Sounds.Played, TSound::Reware), test.Sound ? 1 : 0);
    for (std::size_t index = 0; index < Panels().size(); ++index) {
      const int reward = index == 0 ? test.Reward1 : test.Reward2;
      const int texts = reward == 0 ? 0 : reward == 3000 || reward == 7500 || reward == 990 ? 6 : 4;
      EXPECT_EQ(Count(*Panels()[index], "Reward +"), texts) << index;
      EXPECT_EQ(Find(*Panels()[index], "Reward +" + std::to_string(reward)) != nullptr, reward > 0);
    }
  }
}

TEST_F(TallyScreen, TheScoreOnTheDisplayRollsUpInStepsOfTwoHundred) {
  State().SetDifficulty(0);  // a lone player's reward: 330 points
  SetPlayer(1, 1, {{0, 1}}, 5000);
  ShowTally();
  auto& shown = dynamic_cast<TRollNumSprite&>(State().GetHud(1)->Item(THudItem::Score));
  const int before = shown.Number();
  Run(1600);  // 1920 game ms: just before the reward
  EXPECT_EQ(shown.Number(), before);
  Run(1000);
  EXPECT_EQ(State().GetScore(1), 5330);
  Run(2000);
  EXPECT_EQ(shown.Number(), before + 200);
  EXPECT_TRUE(shown.Visible);
}

TEST_F(TallyScreen, AWonStageIsSavedAndTheNextOneFollows) {
  Game().Campaign.StageNumber = 4;
  Game().Campaign.StageIndex = 6;
  SetPlayer(1, 2, {{3, 1}});
  auto& cookie = Game().World.Engine.Add<TCookieSprite>(Game().World, 100, 100, 10);
  TEnemyTank& enemy = State().CreateEnemy(0);
  ShowTally();
  EXPECT_TRUE(cookie.IsDead());
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_EQ(Game().Campaign.StageNumber, 5);
  EXPECT_EQ(Game().Campaign.StageIndex, 7);

  Run(5900);  // 7080 game ms: the panel is still on its way out
  EXPECT_EQ(Screen(), gsStageScore);
  EXPECT_FALSE(std::filesystem::exists(Path("Save/Tank0001.sav")));
  ASSERT_TRUE(RunUntil(gsStageIn, 500));
  const auto saved = LoadGameFile(Path("Save/Tank0001.sav"));
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->StageNumber, 5);
  EXPECT_EQ(saved->StageIndex, 7);
  EXPECT_EQ(saved->Players[0].Lives, 2);
  EXPECT_EQ(saved->Mode, gmLocal);
  // A local game has no session to name.
  TBytes plain = ReadBytes("Save/Tank0001.sav");
  ScrambleBuffer(plain);
  EXPECT_TRUE(
      std::all_of(plain.begin() + 4, plain.begin() + 536, [](std::uint8_t byte) { return byte == 0; }));
}

TEST_F(TallyScreen, ALostGameEndsSoonerAndSavesNothing) {
  Game().Campaign.StageNumber = 4;
  SetPlayer(1, 0, {{3, 1}});
  SetPlayer(2, 0);
  ShowTally();
  EXPECT_EQ(Game().Campaign.StageNumber, 4);
  Run(4200);  // 5040 game ms
  EXPECT_EQ(Screen(), gsStageScore);
  ASSERT_TRUE(RunUntil(gsGameOver, 500));
  EXPECT_TRUE(std::filesystem::is_empty(Path("Save")));
}

TEST_F(TallyScreen, EachGameKeepsToItsOwnSaveFile) {
  const auto winStage = [this] {
    TStageLoader(Game()).ClearWorld();
    SetPlayer(1, 1);
    ShowTally();
    ASSERT_TRUE(RunUntil(gsStageIn, 10000));
  };
  winStage();
  const auto first = ReadBytes("Save/Tank0001.sav");
  EXPECT_EQ(first.size(), SaveRecordSize);
  winStage();
  EXPECT_NE(ReadBytes("Save/Tank0001.sav"), first);
  EXPECT_FALSE(std::filesystem::exists(Path("Save/Tank0002.sav")));

  Restart();
  Turn(5);
  winStage();
  EXPECT_TRUE(std::filesystem::exists(Path("Save/Tank0002.sav")));

  // A resumed game goes on in the file it came from.
  Restart();
  TSaveData data = *LoadGameFile(Path("Save/Tank0001.sav"));
  data.StageNumber = 9;
  ASSERT_TRUE(SaveGameFile(Path("Save/Tank0005.sav"), data));
  Game().Campaign.Resume(Path("Save/Tank0005.sav"), data);
  Turn(5);
  winStage();
  EXPECT_EQ(LoadGameFile(Path("Save/Tank0005.sav"))->StageNumber, 10);
  EXPECT_FALSE(std::filesystem::exists(Path("Save/Tank0003.sav")));
}

TEST_F(TallyScreen, ANewHighScoreIsStoredWithTheNameGiven) {
  Game().Screens.SetScreen(gsTitle);
  Turn(5);
  SetPlayer(1, 0, {}, 60000);
  Shell.Names = {"Ada Quill"};
  Run(200);
  ASSERT_EQ(Shell.NameRequests.size(), 1u);

  const TBytes file = ReadBytes("Hiscore.Dat");
  ASSERT_EQ(file.size(), 320u);
  const TBytes first{9, 'A', 'd', 'a', ' ',  'Q',  'u', 'i', 'l', 'l', 0, 0,
                     0, 0,   0,   0,   0x60, 0xEA, 0,   0,   0,   0,   0, 0};
  EXPECT_EQ(TBytes(file.begin(), file.begin() + 24), first);
  TByteReader date(TByteSpan(file).subspan(24, 8));
  EXPECT_NEAR(date.F64(), Now(), 0.01);
  const TBytes second{3, '-', '-', '-'};
  EXPECT_EQ(TBytes(file.begin() + 32, file.begin() + 36), second);
  EXPECT_EQ(TBytes(file.begin() + 48, file.begin() + 52), (TBytes{0x50, 0xC3, 0, 0}));
  // The old tenth place, 5000, has dropped out: 10000 is last now.
  EXPECT_EQ(TBytes(file.begin() + 304, file.begin() + 308), (TBytes{0x10, 0x27, 0, 0}));
}

// Nothing can be written here: the game goes on all the same.
TEST_F(TallyScreen, AFolderThatCannotBeWrittenStillLetsTheGameGoOn) {
  std::filesystem::remove(Path("Save"));
  WriteFile("Save", TBytes{1});
  std::filesystem::create_directory(Path("Hiscore.Dat"));
  Restart();
  Turn(5);
  TStageLoader(Game()).ClearWorld();
  SetPlayer(1, 1, {{0, 5}});
  ShowTally();
  ASSERT_TRUE(RunUntil(gsStageIn, 10000));
  EXPECT_EQ(State().Hiscores.InsertHiscore("Ada", 99999), 0);
  EXPECT_TRUE(Shell.Errors.empty());
}

}  // namespace
}  // namespace tarnvik
