// The game window's own keys: Enter, Esc and the function keys, with their click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "game/windows/game_window.h"
#include "world/test_world.h"

namespace tarnvik {
namespace {

struct TChatLink : TNetworkLink {
  void SendChat() override { ++ChatsOpened; }
  int ChatsOpened = 0;
};

class TGameWindowKeys : public testing::Test {
 protected:
  TGameWindowKeys() {
    Window.show();
    Game().World.WaveList = &Sounds;
    Game().SetLink(&Link);
    Game().Loop.Turn(5);
  }
  ~TGameWindowKeys() override { Game().SetLink(nullptr); }

  TGame& Game() { return Window.Game(); }
  TGameScreen Screen() { return Game().Screens.CurrentScreen(); }
  void Press(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QTest::keyClick(&Window, key, held);
  }
  int Clicks() const { return static_cast<int>(std::ranges::count(Sounds.Played, TSound::Select)); }

  // Presses `button` on the next message box, for as long as the returned watcher lives.
  [[nodiscard]] static std::unique_ptr<QTimer> AnswerBox(QMessageBox::StandardButton answer,
                                                         std::string* text) {
    auto watcher = std::make_unique<QTimer>();
    watcher->callOnTimeout([answer, text] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      *text = (box->windowTitle() + "|" + box->text()).toStdString();
      box->button(answer)->click();
    });
    watcher->start(1);
    return watcher;
  }

  TfmMain Window;
  TSoundLog Sounds;
  TChatLink Link;
};

TEST_F(TGameWindowKeys, FunctionKeysToggleTheirSwitchesAndClickOnlyWithoutModifiers) {
  TOptionData& options = Game().Options;
  const THud& hud = Game().World.GameState.Hud;
  struct TCase {
    Qt::Key Key;
    std::function<bool()> Switch;
  };
  const std::vector<TCase> cases{
      {Qt::Key_F5, [&] { return options.ShowFPS; }},  {Qt::Key_F6, [&] { return options.MoveMode; }},
      {Qt::Key_F7, [&] { return hud.HudAlpha(); }},   {Qt::Key_F8, [&] { return options.AutoPause; }},
      {Qt::Key_F11, [&] { return options.ShowMsg; }},
  };
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Key);
    const bool before = test.Switch();
    const int clicks = Clicks();
    Press(test.Key, Qt::ShiftModifier);
    Press(test.Key, Qt::ControlModifier);
    EXPECT_EQ(test.Switch(), before);
    EXPECT_EQ(Clicks(), clicks);
    Press(test.Key);
    EXPECT_EQ(test.Switch(), !before);
    Press(test.Key);
    EXPECT_EQ(test.Switch(), before);
    EXPECT_EQ(Clicks(), clicks + 2);
  }

  // The chat box belongs to the link; F9's option dialog opens and closes without a trace.
  Press(Qt::Key_F12);
  EXPECT_EQ(Link.ChatsOpened, 1);
  bool frozenUnderDialog = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    frozenUnderDialog = dialog != nullptr && Game().DialogOpen;
    if (dialog != nullptr) dialog->reject();
  });
  Press(Qt::Key_F9);
  EXPECT_TRUE(frozenUnderDialog);
  Press(Qt::Key_F10);
  EXPECT_FALSE(Game().DialogOpen);
  Press(Qt::Key_Q);
  EXPECT_EQ(Clicks(), 2 * std::ssize(cases) + 3);
}

TEST_F(TGameWindowKeys, EnterLeavesTheHighScoresAndDemoButNotTheTitle) {
  ASSERT_EQ(Screen(), gsHiscore);
  Press(Qt::Key_Return);
  EXPECT_EQ(Clicks(), 1);
  Game().Loop.Turn(5);
  EXPECT_EQ(Screen(), gsTitle);
  Press(Qt::Key_Return);
  Press(Qt::Key_Enter, Qt::KeypadModifier);
  Game().Loop.Turn(5);
  EXPECT_EQ(Screen(), gsTitle);
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(TGameWindowKeys, AnyKeyTurnsTheHelpPagesAndNothingElse) {
  const bool showFps = Game().Options.ShowFPS;
  Press(Qt::Key_F1);
  EXPECT_TRUE(Game().Help.Showing());
  const int steps = Game().Loop.StepCount();
  Game().Loop.Turn(50);
  EXPECT_EQ(Game().Loop.StepCount(), steps);
  Press(Qt::Key_F5);
  EXPECT_TRUE(Game().Help.Showing());
  Press(Qt::Key_Escape);  // no question while a page shows
  EXPECT_FALSE(Game().Help.Showing());
  EXPECT_EQ(Game().Options.ShowFPS, showFps);
  EXPECT_TRUE(Window.isVisible());
  EXPECT_EQ(Clicks(), 3);
  Game().Loop.Turn(50);
  EXPECT_GT(Game().Loop.StepCount(), steps);
}

TEST_F(TGameWindowKeys, EscAsksBeforeItQuitsAndClicksWhateverTheAnswer) {
  std::string asked;
  {
    const auto watcher = AnswerBox(QMessageBox::No, &asked);
    Press(Qt::Key_Escape);
  }
  EXPECT_EQ(asked, "退出游戏|真的要退出游戏吗？");
  EXPECT_TRUE(Window.isVisible());
  EXPECT_EQ(Clicks(), 1);
  {
    const auto watcher = AnswerBox(QMessageBox::Yes, &asked);
    Press(Qt::Key_Escape);
  }
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(TGameWindowKeys, F4SwitchesToFullScreenAndBack) {
  Press(Qt::Key_F4);
  EXPECT_TRUE(Window.isFullScreen());
  Press(Qt::Key_F4);
  EXPECT_FALSE(Window.isFullScreen());
  EXPECT_EQ(Window.size(), QSize(ScreenWidth, ScreenHeight));
  EXPECT_EQ(Clicks(), 2);
}

TEST_F(TGameWindowKeys, LosingTheFocusLeavesFullScreenAndPausesOnlyWhenAskedTo) {
  for (const bool autoPause : {false, true}) {
    SCOPED_TRACE(autoPause);
    Game().Options.AutoPause = autoPause;
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    Press(Qt::Key_F4);
    ASSERT_TRUE(Window.isFullScreen());
    emit qApp->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_FALSE(Window.isFullScreen());
    EXPECT_EQ(Window.windowTitle().endsWith(" - 单机 [Pause]"), autoPause);
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_TRUE(Window.windowTitle().endsWith(" - 单机"));
  }
}

}  // namespace
}  // namespace tarnvik
