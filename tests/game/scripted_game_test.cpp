// Whole games without a window, screen by screen: from the high scores to the title, a won stage with its
// tally and save, a lost one with the name entry, game over, and back to the title.
#include <algorithm>
#include <numeric>

#include "game/game_fixture.h"
#include "game/storage/save_file.h"
#include "world/tanks/tank_sprite.h"

namespace tarnvik {
namespace {

class TScriptedGame : public TGameFixture {
 protected:
  // As somebody who walks up to the machine: the high scores, the demo, fire for the title.
  void ReachTitle() {
    Run(5);
    ASSERT_EQ(Screen(), gsHiscore);
    ASSERT_TRUE(RunUntil(gsDemo, 25000));
    PressFire(1);
    ASSERT_TRUE(RunUntil(gsTitle, 100));
  }

  // Holds fire until the player is in.
  void Join(int player) {
    Hold(player, {TInputState::Button1});
    for (int turn = 0; turn < 10 && State().GetLives(player) <= 0; ++turn) Turn(15);
    Release(player);
  }

  // Shoots every computer tank as it comes in, crediting `shooters` by turns, until the stage is decided.
  void WinStage(std::vector<int> shooters) {
    std::size_t next = 0;
    for (int turn = 0; turn < 40000 && Screen() == gsPlay; ++turn) {
      for (int i = 0, count = State().TankCount(); i < count; ++i) {
        TTankSprite& tank = State().Tanks(i);
        if (tank.Side != ComputerSide || tank.Dying || tank.IsDead()) continue;
        tank.Hit(tank.Life, shooters[next++ % shooters.size()]);
      }
      Turn(5);
    }
  }

  // Every player's last tank is destroyed.
  void LoseStage() {
    for (int player = 1; player <= LocalPlayerCount; ++player) {
      if (State().GetLives(player) <= 0) continue;
      State().SetLives(player, 1);
      State().GetTank(player)->SetLife(0);
    }
  }

  // Each screen is presented whole, without a stale pixel.
  bool Reach(TGameScreen screen, int limit) { return RunUntil(screen, limit) && ScreenIsCurrent(); }

  bool Shows(std::string_view text) {
    const TSpriteEngine& engine = Game().World.Engine;
    for (int i = 0; i < engine.Count(); ++i) {
      const auto* sprite = dynamic_cast<const TStringSprite*>(&engine.Items(i));
      if (sprite && !sprite->IsDead() && sprite->Visible && sprite->Text() == text) return true;
    }
    return false;
  }

  int Played(TSound sound) const { return static_cast<int>(std::ranges::count(Sounds.Played, sound)); }

  std::optional<TSaveData> SavedGame() const { return LoadGameFile(Path("Save/Tank0001.sav")); }

  int Kills(int player) {
    const TKindCounts& kills = *State().GetKills(player);
    return std::accumulate(kills.begin(), kills.end(), 0);
  }
};

TEST_F(TScriptedGame, OnePlayerWinsLosesEntersTheNameAndContinues) {
  ReachTitle();
  EXPECT_TRUE(Shows("Press Fire Button to Start"));
  EXPECT_EQ(State().Credits(), 10);
  Join(1);
  EXPECT_EQ(Played(TSound::SignIn), 1);
  EXPECT_EQ(State().Credits(), 9);
  EXPECT_EQ(State().GetLives(1), 4);
  ASSERT_TRUE(Reach(gsStageIn, 100));
  EXPECT_TRUE(Shows("Stage 01"));
  EXPECT_TRUE(Shows("Random Stage"));

  ASSERT_TRUE(Reach(gsPlay, 3750));
  ASSERT_NE(State().GetTank(1), nullptr);
  EXPECT_EQ(State().GetTank(2), nullptr);
  WinStage({1});
  ASSERT_EQ(Screen(), gsStageResult);
  EXPECT_GT(Kills(1), 0);
  EXPECT_TRUE(Shows("Mission Complete"));
  EXPECT_EQ(Played(TSound::StageWin), 1);

  ASSERT_TRUE(Reach(gsStageScore, 3875));
  EXPECT_FALSE(SavedGame());
  const int scoreBefore = State().GetScore(1);
  // A lone player with kills gets the normal reward: 1000 points at the default level.
  ASSERT_TRUE(Reach(gsStageIn, 7500));
  EXPECT_EQ(State().GetScore(1), scoreBefore + 1000);
  EXPECT_EQ(Game().Campaign.StageNumber, 2);
  const std::optional<TSaveData> saved = SavedGame();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->StageNumber, 2);
  EXPECT_EQ(saved->Credits, 9);
  EXPECT_TRUE(Shows("Stage 02"));

  ASSERT_TRUE(Reach(gsPlay, 3750));
  State().AddScore(1, State().Hiscores.GetHiscore(0).Score + 1);
  const int finalScore = State().GetScore(1);
  Shell.Names = {"ACE"};
  Shell.OnAskName = [this](int) {
    // The timer goes on firing under the dialog, and nothing may move.
    const int steps = Game().Loop.StepCount();
    EXPECT_TRUE(Game().DialogOpen);
    Run(100);
    EXPECT_EQ(Game().Loop.StepCount(), steps);
  };
  LoseStage();
  Run(200);
  ASSERT_EQ(Shell.NameRequests.size(), 1U);
  EXPECT_EQ(Shell.NameRequests[0].Player, 1);
  EXPECT_FALSE(Game().DialogOpen);
  EXPECT_EQ(State().Hiscores.GetHiscore(0).Name, "ACE");
  EXPECT_EQ(State().Hiscores.GetHiscore(0).Score, finalScore);

  // With credits left the stage waits seven seconds for somebody to join again.
  EXPECT_EQ(Screen(), gsPlay);
  ASSERT_TRUE(Reach(gsStageResult, 6875));
  EXPECT_TRUE(Shows("Mission Fail"));
  EXPECT_EQ(Played(TSound::StageLose), 1);
  ASSERT_TRUE(Reach(gsStageScore, 3875));
  ASSERT_TRUE(Reach(gsGameOver, 5625));
  EXPECT_EQ(SavedGame()->StageNumber, 2);  // a lost stage saves nothing
  ASSERT_TRUE(Reach(gsTitle, 5250));

  // Credits are left, so the lost stage can be played again.
  EXPECT_TRUE(Shows("Press Fire Button to Continue"));
  EXPECT_EQ(Game().Campaign.StageNumber, 2);
  Join(1);
  EXPECT_EQ(State().Credits(), 8);
  ASSERT_TRUE(Reach(gsStageIn, 100));
  EXPECT_TRUE(Shows("Stage 02"));

  // The high score outlives the game.
  Restart();
  EXPECT_EQ(State().Hiscores.GetHiscore(0).Name, "ACE");
}

TEST_F(TScriptedGame, TwoPlayersShareTheStagesAndEnterTheirNamesInTurn) {
  ReachTitle();
  // Both must press before the intro is built.
  Hold(2, {TInputState::Button1});
  Join(1);
  Release(2);
  EXPECT_EQ(State().Credits(), 8);
  EXPECT_EQ(Played(TSound::SignIn), 2);
  ASSERT_TRUE(Reach(gsPlay, 3750));
  ASSERT_NE(State().GetTank(1), nullptr);
  ASSERT_NE(State().GetTank(2), nullptr);

  // Player 1 shoots two of every three: the better total earns three times the reward, the other none.
  WinStage({1, 1, 2});
  ASSERT_EQ(Screen(), gsStageResult);
  ASSERT_GT(Kills(1), Kills(2));
  ASSERT_GT(Kills(2), 0);
  ASSERT_TRUE(Reach(gsStageScore, 3875));
  const std::array before{State().GetScore(1), State().GetScore(2)};
  ASSERT_TRUE(Reach(gsStageIn, 7500));
  EXPECT_EQ(State().GetScore(1), before[0] + 3000);
  EXPECT_EQ(State().GetScore(2), before[1]);
  EXPECT_EQ(SavedGame()->StageNumber, 2);
  EXPECT_EQ(SavedGame()->Players[1].Score, State().GetScore(2));

  ASSERT_TRUE(Reach(gsPlay, 3750));
  const int best = State().Hiscores.GetHiscore(0).Score;
  State().AddScore(1, best + 2);
  State().AddScore(2, best + 1);
  Shell.Names = {"ONE", "TWO"};
  std::vector<bool> openWhenAsked;
  Shell.OnAskName = [&](int) { openWhenAsked.push_back(Game().DialogOpen); };
  LoseStage();
  Run(400);
  ASSERT_EQ(Shell.NameRequests.size(), 2U);
  EXPECT_EQ(Shell.NameRequests[0].Player, 1);
  EXPECT_EQ(Shell.NameRequests[1].Player, 2);
  EXPECT_EQ(openWhenAsked, (std::vector<bool>{true, true}));
  EXPECT_EQ(State().Hiscores.GetHiscore(0).Name, "ONE");
  EXPECT_EQ(State().Hiscores.GetHiscore(1).Name, "TWO");

  // Player 2 comes back with a credit before the stage is given up.
  Run(1000);
  ASSERT_EQ(Screen(), gsPlay);
  Join(2);
  EXPECT_EQ(State().Credits(), 7);
  EXPECT_EQ(State().GetLives(2), 4);
  EXPECT_EQ(State().GetScore(2), 0);
  Run(100);
  EXPECT_NE(State().GetTank(2), nullptr);
  Run(8000);
  EXPECT_EQ(Screen(), gsPlay);

  State().SetLives(2, 1);
  State().GetTank(2)->SetLife(0);
  ASSERT_TRUE(Reach(gsStageResult, 6875));
  ASSERT_TRUE(Reach(gsGameOver, 8750));
  ASSERT_TRUE(Reach(gsTitle, 5250));
  EXPECT_TRUE(Shows("Press Fire Button to Continue"));
}

TEST_F(TScriptedGame, TheLastCreditEndsTheGameAtOnceAndTheTitleStartsAfresh) {
  ReachTitle();
  State().SetCredits(1);
  Join(1);
  ASSERT_TRUE(Reach(gsPlay, 3750));
  LoseStage();
  Run(200);
  EXPECT_EQ(Screen(), gsStageResult);
  ASSERT_TRUE(Reach(gsGameOver, 8750));
  ASSERT_TRUE(Reach(gsTitle, 5250));
  EXPECT_TRUE(Shows("Press Fire Button to Start"));
  EXPECT_EQ(State().Credits(), 10);
  EXPECT_EQ(Game().Campaign.StageNumber, 1);
  // The title gives up after twenty seconds and shows the high scores again.
  ASSERT_TRUE(Reach(gsHiscore, 18875));
}

}  // namespace
}  // namespace tarnvik
