// F9 during a game: the game stands still under the dialog, and only what is confirmed is taken and kept.
#include "game/game_fixture.h"

namespace tarnvik {
namespace {

class TInGameOptions : public TGameFixture {
 protected:
  TInGameOptions() { Game().SettingsPath = Path("Tank.ini"); }

  // Answers the dialog with these changes, and checks that nothing moves while it is open.
  void Answer(const std::function<void(TOptionData&)>& change) {
    Shell.OnEditOptions = [this, change](const TOptionData& current) -> std::optional<TOptionData> {
      ++Opened;
      EXPECT_TRUE(Game().DialogOpen);
      const int steps = Game().Loop.StepCount();
      Run(100);
      Game().ShowOptions();  // a second one does not open
      EXPECT_EQ(Game().Loop.StepCount(), steps);
      if (!change) return std::nullopt;
      TOptionData edited = current;
      change(edited);
      return edited;
    };
  }

  int Opened = 0;
};

TEST_F(TInGameOptions, ConfirmedChangesGoIntoTheGameAndTheFileAndTheLevelChangesOnlyOnTheTitle) {
  Run(100);
  ASSERT_EQ(Screen(), gsHiscore);
  const int level = State().Level();
  Answer([](TOptionData& options) {
    options.Credit = 20;
    options.Difficulty = 4;
    options.ShowFPS = true;
    options.GameSpeed = 3;
    options.ShadowAlpha = 256;
    options.DoDrawEx = false;
    options.PlayerNames = {"Astrid the Unshakeable", "Bo"};
    options.Input1.Keyboard.Assigns[0][0] = 'Q';
  });
  Hold(1, {TInputState::Left});
  Game().ShowOptions();
  EXPECT_EQ(Opened, 1);
  EXPECT_FALSE(Game().DialogOpen);
  EXPECT_EQ(State().Level(), level);
  EXPECT_EQ(State().GetName(1), "Astrid the Unsh");  // fifteen characters
  EXPECT_FALSE(State().Hud.HudAlpha());
  EXPECT_EQ(Game().Options.GameSpeed, 3);
  EXPECT_EQ(Game().Options.Input1.States, TInputStates{TInputState::Left});  // still held

  const TOptionData saved = LoadOptions(Path("Tank.ini"));
  EXPECT_EQ(saved.Credit, 20);
  EXPECT_EQ(saved.Difficulty, 4);
  EXPECT_TRUE(saved.ShowFPS);
  EXPECT_EQ(saved.PlayerNames[0], "Astrid the Unsh");
  EXPECT_EQ(saved.Input1.Keyboard.Assigns[0][0], 'Q');

  // The title starts a new game with the new credits and level.
  PressFire(1);
  Turn(5);
  ASSERT_EQ(Screen(), gsTitle);
  EXPECT_EQ(State().Credits(), 20);
  EXPECT_EQ(State().Level(), 4);
  Answer([](TOptionData& options) { options.Difficulty = 1; });
  Game().ShowOptions();
  EXPECT_EQ(State().Level(), 1);
}

TEST_F(TInGameOptions, ACancelledDialogChangesNothing) {
  Run(100);
  const TOptionData before = Game().CurrentOptions();
  Answer(nullptr);
  Game().ShowOptions();
  EXPECT_EQ(Opened, 1);
  EXPECT_FALSE(Game().DialogOpen);
  EXPECT_FALSE(std::filesystem::exists(Path("Tank.ini")));
  EXPECT_EQ(Game().CurrentOptions().Credit, before.Credit);
}

TEST_F(TInGameOptions, AFileThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
  struct TCountingLink : TNetworkLink {
    void SendPlayerInfo() override { ++Sent; }
    int Sent = 0;
  } link;
  Game().SetLink(&link);
  Game().SettingsPath = Path("Missing/Tank.ini");
  Answer([](TOptionData& options) {
    options.ShowFPS = true;
    options.MoveMode = true;
  });
  EXPECT_ANY_THROW(Game().ShowOptions());
  Game().SetLink(nullptr);
  EXPECT_FALSE(Game().DialogOpen);
  EXPECT_TRUE(Game().Options.ShowFPS);
  EXPECT_TRUE(Shell.Max100Fps);
  EXPECT_EQ(link.Sent, 1);  // the clients hear of the settings now in force
  const int steps = Game().Loop.StepCount();
  Run(100);
  EXPECT_GT(Game().Loop.StepCount(), steps);
}

}  // namespace
}  // namespace tarnvik
