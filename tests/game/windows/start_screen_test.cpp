#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

#include "base/format.h"
#include "game/network_session.h"
#include "game/windows/game_window.h"
#include "game/windows/key_grid.h"
#include "game/windows/load_form.h"
#include "game/windows/mode_select_form.h"
#include "game/windows/network_page.h"
#include "game/windows/option_form.h"
#include "game/windows/saves.h"
#include "game/windows/user.h"
#include "platform/forms/ascii_edit.h"
#include "platform/forms/guard.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

void ClickOn(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

void ClickCell(QTableWidget& grid, int row, int column) {
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                    grid.visualRect(grid.model()->index(row, column)).center());
}

bool GameWindowExists() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::any_of(windows.begin(), windows.end(),
                     [](QWidget* window) { return dynamic_cast<TfmMain*>(window); });
}

// Records what the start screen does with the session.
class TSessionLog final : public TNetworkSession {
 public:
  bool Open() override {
    Calls.push_back(Hosting ? "open host" : "open client");
    if (Cancel) throw EAbort();
    return Hosting;
  }
  void OpenByNames(const std::string& provider, const std::string& session,
                   const std::string& player) override {
    Calls.push_back("open " + provider + "/" + session + "/" + player);
    if (Cancel) throw std::runtime_error("Session '" + session + "' cannot be opened");
  }
  void Close() override { Calls.push_back(GameWindowExists() ? "close with window" : "close"); }
  int PlayerCount() const override { return static_cast<int>(Players.size()); }
  std::string PlayerName(int index) const override { return Players.at(static_cast<std::size_t>(index)); }
  const TPlayerRights* PlayerRights(int) const override { return nullptr; }
  void SetPlayerRights(int index, const TPlayerRights& rights) override {
    Calls.push_back(Format("rights %d %d", index, rights.JoinP1));
  }

  std::vector<std::string> Players;
  bool Hosting = true;
  bool Cancel = false;
  std::vector<std::string> Calls;
};

class StartScreen : public testing::Test {
 protected:
  StartScreen() {
    Form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Form));
  }

  // Runs `inGame` in the game window once it shows, then closes the window.
  void PlayOnce(QToolButton* button, const std::function<void(TfmMain&)>& inGame) {
    User.When<TfmMain>([this, inGame](TfmMain& window) {
      EXPECT_FALSE(Form.isVisible());
      inGame(window);
      window.close();
    });
    ClickOn(button);
    EXPECT_TRUE(User.Done());
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Visible<TfmMain>(), nullptr);
  }

  TPlayFolder Folder;
  TSessionLog Session;
  TfmModeSelect Form{Session, {.Settings = Folder.Settings()}};
  TUser User;
};

TEST_F(StartScreen, HoverLightsOneEntryOrTheLoadButton) {
  const auto lit = [this] {
    std::vector<bool> shown;
    for (const QLabel* picture : Form.Highlights) shown.push_back(picture->isVisible());
    return shown;
  };
  const auto colour = [this] { return Form.sbLoad->styleSheet().contains("#FFF7A0"); };
  QTest::mouseMove(Form.sbOption, {20, 20});
  EXPECT_THAT(lit(), ElementsAre(false, false, true, false));
  QTest::mouseMove(Form.sbLoad, {20, 10});
  EXPECT_THAT(lit(), ElementsAre(false, false, false, false));
  EXPECT_TRUE(colour());
  QTest::mouseMove(Form.sbExit, {20, 20});
  EXPECT_THAT(lit(), ElementsAre(false, false, false, true));
  EXPECT_FALSE(colour());
  QTest::mouseMove(Form.Image, {500, 20});
  EXPECT_THAT(lit(), ElementsAre(false, false, false, false));
  EXPECT_EQ(Form.Highlights[1]->geometry(), QRect(149, 111, 240, 58));

  // The entries have no frame: the keyboard's focus shows as the pointer does, and Space takes the entry.
  Form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
  Form.sbSimple->setFocus();
  EXPECT_THAT(lit(), ElementsAre(false, false, false, false));  // focus not moved by the keyboard
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(Form.sbOption->hasFocus());
  EXPECT_THAT(lit(), ElementsAre(false, false, true, false));
  User.When<TfmOption>([](TfmOption& dialog) { dialog.reject(); });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_TRUE(User.Done());
}

TEST_F(StartScreen, ASavedGameResumesWithItsPlayersAndIsSavedBackIntoItsFile) {
  const TSaveData saved = SampleSave();
  ASSERT_TRUE(SaveGameFile(SaveFile(1), saved));
  ASSERT_TRUE(SaveGameFile(SaveFile(2), saved));
  Damage(SaveFile(2));
  TOptionData options;
  options.Credit = 20;
  SaveOptions(Folder.Settings(), options);

  User.When<TfmLoad>([](TfmLoad& dialog) {
    EXPECT_EQ(dialog.Count(), 1);
    QTableWidget& grid = *dialog.StringGrid1;
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, grid.visualItemRect(grid.item(0, 1)).center());
  });
  PlayOnce(Form.sbLoad, [&](TfmMain& window) {
    TGame& game = window.Game();
    const TGeneral& state = game.World.GameState;
    EXPECT_EQ(game.Campaign.StageIndex, 4);
    EXPECT_EQ(game.Campaign.StageNumber, 5);
    EXPECT_EQ(game.Campaign.StartDifficulty, 2);
    EXPECT_EQ(game.Campaign.GameStartTime, saved.StartTime);
    EXPECT_EQ(state.Level(), 3);
    EXPECT_EQ(state.Credits(), 7);
    EXPECT_EQ(game.Options.Credit, 20);  // the setting in force stays
    for (int player = 1; player <= 2; ++player) {
      const TPlayerInfo info = state.GetPlayerInfo(player);
      EXPECT_EQ(info.Score, saved.Players[player - 1].Score);
      EXPECT_EQ(info.Lives, saved.Players[player - 1].Lives);
      EXPECT_EQ(info.CarryOver, saved.Players[player - 1].CarryOver);
    }
    game.Campaign.SaveGame();
  });
  const std::optional<TSaveData> again = LoadGameFile(SaveFile(1));
  ASSERT_TRUE(again.has_value());
  EXPECT_NE(again->SaveTime, saved.SaveTime);
  EXPECT_EQ(again->Players[0].CarryOver, saved.Players[0].CarryOver);
  EXPECT_FALSE(std::filesystem::exists(SaveFile(3)));
}

TEST_F(StartScreen, SavesThatCannotBePlayedHereOpenNothing) {
  TSaveData client = SampleSave();
  client.Mode = gmClient;
  ASSERT_TRUE(SaveGameFile(SaveFile(1), client));
  ASSERT_TRUE(SaveGameFile(SaveFile(2), SampleSave()));
  Damage(SaveFile(2));
  for (const int number : {1, 2, 3}) {
    EXPECT_FALSE(Form.StartSavedGame(SaveFile(number)));
    EXPECT_TRUE(Form.isVisible());
  }
  EXPECT_THAT(Session.Calls, IsEmpty());

  // OK without a chosen file does nothing either.
  std::filesystem::remove(SaveFile(1));
  User.When<TfmLoad>([](TfmLoad& dialog) { dialog.accept(); });
  ClickOn(Form.sbLoad);
  EXPECT_TRUE(User.Done());
  EXPECT_TRUE(Form.isVisible());
}

TEST_F(StartScreen, AHostedSaveOpensItsSessionAndClosesItBeforeTheWindowGoes) {
  TSaveData hosted = SampleSave();
  hosted.Mode = gmHost;
  hosted.ProviderName = "LAN";
  hosted.SessionName = "Evening";
  hosted.PlayerName = "Cy";
  ASSERT_TRUE(SaveGameFile(SaveFile(1), hosted));
  User.When<TfmMain>([](TfmMain& window) {
    EXPECT_EQ(window.Game().Mode, gmHost);
    window.close();
  });
  EXPECT_TRUE(Form.StartSavedGame(SaveFile(1)));
  EXPECT_THAT(Session.Calls, ElementsAre("open LAN/Evening/Cy", "close with window"));

  // A session that cannot be opened is said, from the load dialog too, and no game starts.
  Session.Calls.clear();
  Session.Cancel = true;
  User.When<TfmLoad>([](TfmLoad& dialog) { QTest::mouseClick(dialog.bnOK, Qt::LeftButton); });
  ClickOn(Form.sbLoad);
  EXPECT_TRUE(User.Done());
  EXPECT_THAT(User.Messages, ElementsAre("Session 'Evening' cannot be opened"));
  EXPECT_THAT(Session.Calls, ElementsAre("open LAN/Evening/Cy", "close"));
  EXPECT_TRUE(Form.isVisible());
  EXPECT_EQ(Visible<TfmLoad>(), nullptr);
}

TEST_F(StartScreen, NetworkGamesTakeTheirModeFromTheSession) {
  Session.Cancel = true;
  ClickOn(Form.sbNetwork);
  EXPECT_TRUE(Form.isVisible());
  EXPECT_THAT(User.Messages, IsEmpty());
  Session.Cancel = false;
  for (const bool hosting : {true, false}) {
    Session.Hosting = hosting;
    PlayOnce(Form.sbNetwork,
             [hosting](TfmMain& window) { EXPECT_EQ(window.Game().Mode, hosting ? gmHost : gmClient); });
  }
  EXPECT_THAT(Session.Calls, ElementsAre("open host", "close", "open host", "close with window",
                                         "open client", "close with window"));
}

TEST_F(StartScreen, OptionsOnF9ReachTheRunningGameAndTheFileWhileTheGameStandsStill) {
  PlayOnce(Form.sbSimple, [this](TfmMain& window) {
    User.When<TfmOption>([&window](TfmOption& dialog) {
      EXPECT_FALSE(dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(dialog.tsNetwork)));
      EXPECT_TRUE(dialog.edPlayer1->isEnabled());
      EXPECT_TRUE(window.Game().DialogOpen);
      const int steps = window.Game().Loop.StepCount();
      QTest::qWait(150);
      EXPECT_EQ(window.Game().Loop.StepCount(), steps);

      dialog.edPlayer1->setText("Dee");
      dialog.PageControl1->setCurrentWidget(dialog.tsPerform);
      ClickOn(dialog.cbDoDrawEx);
      ClickOn(dialog.cbTimeMode);
      dialog.tbShadowAlpha->setValue(0);
      dialog.PageControl1->setCurrentWidget(dialog.tsControl);
      ClickCell(*dialog.sgControl, TKeyGrid::FirstKeyRow, 0);
      QTest::keyClick(dialog.sgControl, Qt::Key_K);
      ClickOn(dialog.OKBtn);
    });
    QTest::keyClick(&window, Qt::Key_F9);
    EXPECT_FALSE(window.Game().DialogOpen);
    const TGame& game = window.Game();
    EXPECT_EQ(game.World.GameState.GetName(1), "Dee");
    EXPECT_FALSE(game.World.GameState.Hud.HudAlpha());
    EXPECT_TRUE(game.Options.MoveMode);
    EXPECT_EQ(game.Options.ShadowAlpha, 0);

    // The rebound key steers player 1's tank.
    window.activateWindow();
    QTest::keyPress(&window, Qt::Key_K);
    window.Game().Options.Input1.Update();
    EXPECT_TRUE(window.Game().Options.Input1.States.Has(TInputState::Up));
    QTest::keyRelease(&window, Qt::Key_K);
    QTest::keyPress(&window, Qt::Key_W);
    window.Game().Options.Input1.Update();
    EXPECT_FALSE(window.Game().Options.Input1.States.Has(TInputState::Up));
    QTest::keyRelease(&window, Qt::Key_W);
  });
  const TOptionData stored = LoadOptions(Folder.Settings());
  EXPECT_EQ(stored.PlayerNames[0], "Dee");
  EXPECT_FALSE(stored.DoDrawEx);
  EXPECT_TRUE(stored.MoveMode);
  EXPECT_EQ(stored.ShadowAlpha, 0);
  EXPECT_EQ(stored.Input1.Keyboard.Assigns[0][0], 'K');

  // The next game starts with them.
  PlayOnce(Form.sbSimple, [](TfmMain& window) {
    EXPECT_EQ(window.Game().Options.Input1.Keyboard.Assigns[0][0], 'K');
    EXPECT_EQ(window.Game().World.GameState.GetName(1), "Dee");
  });
}

TEST_F(StartScreen, CancelledOptionsOnF9ChangeNothing) {
  PlayOnce(Form.sbSimple, [this](TfmMain& window) {
    const TOptionData before = window.Game().CurrentOptions();
    User.When<TfmOption>([](TfmOption& dialog) {
      dialog.edPlayer1->setText("Dee");
      ClickOn(dialog.rgDifficult->button(0));
      QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QTest::keyClick(&window, Qt::Key_F9);
    const TOptionData after = window.Game().CurrentOptions();
    EXPECT_EQ(after.PlayerNames, before.PlayerNames);
    EXPECT_EQ(after.Difficulty, before.Difficulty);
  });
  EXPECT_FALSE(std::filesystem::exists(Folder.Settings()));
}

TEST_F(StartScreen, GamesComeAndGoAlsoWhenTheirWindowClosesUnderADialog) {
  for (int round = 0; round < 3; ++round) {
    PlayOnce(Form.sbSimple, [this](TfmMain& window) {
      User.When<TfmOption>([&window](TfmOption&) { window.close(); });
      QTest::keyClick(&window, Qt::Key_F9);
      EXPECT_EQ(window.OptionForm(), nullptr);
    });
  }
  EXPECT_FALSE(std::filesystem::exists(Folder.Settings()));
  EXPECT_THAT(User.Messages, IsEmpty());
}

}  // namespace
}  // namespace tarnvik

namespace tarnvik {
namespace {

TEST_F(StartScreen, OnF9InANetworkGameOnlyTheHostHandsOutTanks) {
  Session.Players = {"Host", "Guest"};
  for (const bool hosting : {true, false}) {
    Session.Hosting = hosting;
    Session.Calls.clear();
    PlayOnce(Form.sbNetwork, [this, hosting](TfmMain& window) {
      User.When<TfmOption>([hosting](TfmOption& dialog) {
        EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsNetwork);
        EXPECT_FALSE(dialog.edPlayer1->isEnabled());
        const TNetworkPage::TRow& guest = dialog.gbNetwork->Row(2);
        EXPECT_EQ(guest.Kick->text(), "Guest");  // filled once the dialog runs
        EXPECT_EQ(guest.JoinP1->isEnabled(), hosting);
        EXPECT_TRUE(guest.AcceptMsg->isEnabled());
        if (hosting) ClickOn(guest.JoinP1);
        ClickOn(dialog.OKBtn);
      });
      QTest::keyClick(&window, Qt::Key_F9);
    });
    EXPECT_THAT(Session.Calls, ElementsAre(hosting ? "open host" : "open client", "rights 0 1",
                                           hosting ? "rights 1 0" : "rights 1 1", "close with window"));
  }
}

TEST_F(StartScreen, ASettingsFileThatCannotBeWrittenUnderAGameIsSaidAndTheGameGoesOn) {
  std::filesystem::create_directory(Folder.Settings());
  PlayOnce(Form.sbSimple, [this](TfmMain& window) {
    User.When<TfmOption>([](TfmOption& dialog) {
      dialog.edPlayer2->setText("Eve");
      ClickOn(dialog.OKBtn);
    });
    QTest::keyClick(&window, Qt::Key_F9);
    EXPECT_THAT(User.Messages, ElementsAre(testing::HasSubstr("无法保存设置")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Game().World.GameState.GetName(2), "Eve");
    const int steps = window.Game().Loop.StepCount();
    QTest::qWait(100);
    EXPECT_GT(window.Game().Loop.StepCount(), steps);
  });
}

}  // namespace
}  // namespace tarnvik
