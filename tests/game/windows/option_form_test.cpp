#include <QButtonGroup>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

#include "game/network_session.h"
#include "game/windows/key_grid.h"
#include "game/windows/mode_select_form.h"
#include "game/windows/network_page.h"
#include "game/windows/option_form.h"
#include "game/windows/user.h"
#include "platform/forms/ascii_edit.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void ClickOn(QWidget* control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

class StartScreenOptions : public testing::Test {
 protected:
  void Open(const std::function<void(TfmOption&)>& action) {
    User.When(action);
    ClickOn(Form.sbOption);
    EXPECT_TRUE(User.Done());
  }

  TPlayFolder Folder;
  TNoSession Session;
  TfmModeSelect Form{Session, {.Settings = Folder.Settings()}};
  TUser User;
};

TEST_F(StartScreenOptions, ConfirmedChangesReachTheSettingsFile) {
  TOptionData before;
  before.PlayerNames = {"Ann", "Bo"};
  before.ShadowAlpha = 176;
  SaveOptions(Folder.Settings(), before);

  Open([](TfmOption& dialog) {
    EXPECT_FALSE(dialog.PageControl1->isTabVisible(dialog.PageControl1->indexOf(dialog.tsNetwork)));
    EXPECT_EQ(dialog.PageControl1->currentWidget(), dialog.tsOption);
    EXPECT_EQ(dialog.edPlayer1->text(), "Ann");
    EXPECT_EQ(dialog.tbShadowAlpha->value(), 6);  // 5.5 rounds to even
    dialog.edPlayer1->selectAll();
    QTest::keyClicks(dialog.edPlayer1, "Cy");
    ClickOn(dialog.rgDifficult->button(4));
    dialog.udCreditCount->stepBy(3);
    dialog.PageControl1->setCurrentWidget(dialog.tsPerform);
    ClickOn(dialog.cbShowFPS);
    ClickOn(dialog.cbTimeMode);
    dialog.tbGameSpeed->setValue(3);
    dialog.PageControl1->setCurrentWidget(dialog.tsControl);
    TKeyGrid& grid = *dialog.sgControl;
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      grid.visualRect(grid.model()->index(TKeyGrid::FirstKeyRow + 4, 1)).center());
    QTest::keyClick(&grid, Qt::Key_Space);
    ClickOn(dialog.OKBtn);
  });

  const TOptionData after = LoadOptions(Folder.Settings());
  EXPECT_EQ(after.PlayerNames[0], "Cy");
  EXPECT_EQ(after.PlayerNames[1], "Bo");
  EXPECT_EQ(after.Difficulty, 4);
  EXPECT_EQ(after.Credit, 13);
  EXPECT_TRUE(after.ShowFPS);
  EXPECT_TRUE(after.MoveMode);
  EXPECT_EQ(after.GameSpeed, 3);
  EXPECT_EQ(after.ShadowAlpha, 192);
  EXPECT_EQ(after.Input2.Keyboard.Assigns[4][0], vk::Space);
  EXPECT_EQ(after.Input1.Keyboard.Assigns[0][0], 'W');
}

TEST_F(StartScreenOptions, CancelLeavesTheFileAlone) {
  for (const bool escape : {false, true}) {
    Open([escape](TfmOption& dialog) {
      ClickOn(dialog.cbShowFPS);
      dialog.udCreditCount->stepBy(5);
      if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
      else
        ClickOn(dialog.CancelBtn);
    });
    EXPECT_FALSE(std::filesystem::exists(Folder.Settings()));
  }
}

TEST_F(StartScreenOptions, ASettingsFileThatCannotBeWrittenIsSaidAndTheScreenGoesOn) {
  std::filesystem::create_directory(Folder.Settings());  // in the way of the file
  Form.show();
  Open([](TfmOption& dialog) { ClickOn(dialog.OKBtn); });
  EXPECT_THAT(User.Messages, ElementsAre(HasSubstr("无法保存设置")));
  EXPECT_THAT(User.Buttons, ElementsAre("确定"));
  EXPECT_TRUE(Form.isVisible());
}

TEST(OptionForm, ControlsFollowTheRecordAndLabelTheSliders) {
  TPlayFolder folder;
  TfmOption dialog(nullptr);
  const std::tuple<int, int, int> shadows[] = {
      {160, 5, 160}, {176, 6, 192}, {144, 4, 128}, {256, 8, 256}, {0, 0, 0}};
  for (const auto& [alpha, position, back] : shadows) {
    TOptionData options;
    options.ShadowAlpha = alpha;
    dialog.ShowOptions(options);
    EXPECT_EQ(dialog.tbShadowAlpha->value(), position);
    dialog.ReadOptions(options);
    EXPECT_EQ(options.ShadowAlpha, back);
  }
  const std::tuple<QSlider*, QLabel*, int, const char*> labels[] = {
      {dialog.tbGameSpeed, dialog.Label12, -1, "游戏速度： 83%"},
      {dialog.tbGameSpeed, dialog.Label12, 3, "游戏速度：150%"},
      {dialog.tbNetworkSpeed, dialog.Label15, 0, "网络速度：10FPS"},
      {dialog.tbNetworkSpeed, dialog.Label15, 8, "网络速度：50FPS"}};
  for (const auto& [slider, label, position, text] : labels) {
    slider->setValue(position);
    EXPECT_EQ(label->text().toStdString(), text);
  }
  TOptionData untouched;
  untouched.MoveMode = true;
  dialog.ShowOptions(untouched);
  EXPECT_FALSE(dialog.cbTimeMode->isChecked());
  TOptionData read;
  dialog.ReadOptions(read);
  EXPECT_TRUE(read.MoveMode);
}

TEST(OptionForm, SpinnersChangeByTheirStepsAloneAsAnUpDownBesideAReadOnlyBox) {
  TPlayFolder folder;
  TfmOption dialog(nullptr);
  for (QSpinBox* spinner : {dialog.udCreditCount, dialog.sgControl->JoystickNumber(0)}) {
    const int before = spinner->value();
    QTest::keyClicks(spinner, "7");
    QTest::keyClick(spinner, Qt::Key_Backspace);
    EXPECT_EQ(spinner->value(), before);
    QTest::keyClick(spinner, Qt::Key_Up);
    EXPECT_EQ(spinner->value(), before + 1);
  }
}

TEST(OptionForm, NamesStayPlainAscii) {
  TPlayFolder folder;
  TfmOption dialog(nullptr);
  dialog.edPlayer1->clear();
  for (const QString typed : {"A", "b", "坦", "c"}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, typed);
    QApplication::sendEvent(dialog.edPlayer1, &press);
  }
  EXPECT_EQ(dialog.edPlayer1->text(), "Abc");
  dialog.edPlayer2->clear();
  dialog.edPlayer2->insert(QString::fromUtf8("Zed坦克é"));  // as a paste arrives
  EXPECT_EQ(dialog.edPlayer2->text(), "Zed");
  dialog.edPlayer2->setText(QString(20, 'x'));
  EXPECT_EQ(dialog.edPlayer2->text().size(), 14);
}

TEST(OptionForm, AnUntouchedDialogGivesBackWhatTheFileHeld) {
  TPlayFolder folder;
  TfmOption dialog(nullptr);
  TOptionData options;
  options.PlayerNames = {"FifteenLetters1", "Ann"};  // one more than can be typed
  options.Input1.Joystick.ID = 123;                  // the file takes any number
  options.Input2.Joystick.ID = -3;
  dialog.ShowOptions(options);
  EXPECT_EQ(dialog.sgControl->JoystickNumber(0)->text(), "123");
  TOptionData read;
  dialog.ReadOptions(read);
  EXPECT_EQ(read.PlayerNames, options.PlayerNames);
  EXPECT_EQ(read.Input1.Joystick.ID, 123);
  EXPECT_EQ(read.Input2.Joystick.ID, -3);
}

TEST(OptionForm, EnterAndEscOnTheKeyGridAnswerTheDialogAndTakeNoKey) {
  TPlayFolder folder;
  const std::tuple<Qt::Key, Qt::KeyboardModifiers, int> cases[] = {
      {Qt::Key_Return, Qt::NoModifier, QDialog::Accepted},
      {Qt::Key_Enter, Qt::KeypadModifier, QDialog::Accepted},
      {Qt::Key_Escape, Qt::NoModifier, QDialog::Rejected}};
  for (const auto& [key, modifiers, result] : cases) {
    SCOPED_TRACE(key);
    TfmOption dialog(nullptr);
    dialog.ShowOptions({});
    TKeyGrid& grid = *dialog.sgControl;
    QTimer::singleShot(0, &dialog, [&, key = key, modifiers = modifiers] {
      dialog.PageControl1->setCurrentWidget(dialog.tsControl);
      grid.setFocus();
      grid.setCurrentCell(TKeyGrid::FirstKeyRow, 0);
      QTest::keyClick(&grid, key, modifiers);
    });
    QTimer::singleShot(5000, &dialog, [&dialog] { dialog.done(-1); });
    EXPECT_EQ(dialog.exec(), result);
    EXPECT_EQ(grid.KeyCode(0, TInputState::Up), 'W');
  }
}

class TTwoPlayerSession final : public TNetworkSession {
 public:
  bool Open() override { return true; }
  void OpenByNames(const std::string&, const std::string&, const std::string&) override {}
  void Close() override {}
  int PlayerCount() const override { return static_cast<int>(Names.size()); }
  std::string PlayerName(int index) const override { return Names.at(static_cast<std::size_t>(index)); }
  const TPlayerRights* PlayerRights(int index) const override {
    const auto& rights = Rights.at(static_cast<std::size_t>(index));
    return rights ? &*rights : nullptr;
  }
  void SetPlayerRights(int index, const TPlayerRights& rights) override {
    Rights.at(static_cast<std::size_t>(index)) = rights;
  }

  std::vector<std::string> Names{"Host", "A&B", "Guest"};
  std::vector<std::optional<TPlayerRights>> Rights{TPlayerRights{}, std::nullopt,
                                                   TPlayerRights{.AcceptMsg = false}};
};

TEST(OptionForm, TheNetworkPageShowsTheSessionsPlayersAndGivesThemRights) {
  TPlayFolder folder;
  TfmOption dialog(nullptr);
  TTwoPlayerSession session;
  const TPlayerRights defaults{.JoinP2 = false};
  dialog.ShowNetworkPage(session, defaults);
  const TNetworkPage& page = *dialog.gbNetwork;
  EXPECT_EQ(page.Row(2).Kick->text(), "A&&B");  // shown as it is spelt
  EXPECT_FALSE(page.Row(2).JoinP2->isChecked());
  EXPECT_FALSE(page.Row(3).AcceptMsg->isChecked());
  EXPECT_FALSE(page.Row(4).Kick->isVisibleTo(&dialog));
  EXPECT_TRUE(page.Row(3).Kick->isVisibleTo(&dialog));
  EXPECT_FALSE(page.Row(1).Kick->isEnabled());

  dialog.EnableControlsByTag(false, 1);
  EXPECT_FALSE(page.Row(0).Kick->isEnabled());
  EXPECT_FALSE(page.Row(3).JoinP1->isEnabled());
  EXPECT_TRUE(page.Row(3).AcceptMsg->isEnabled());

  page.Row(2).JoinP1->setChecked(false);
  page.Row(0).Kick->setChecked(true);
  TPlayerRights newPlayers;
  dialog.ReadNetworkPage(session, newPlayers);
  EXPECT_EQ(newPlayers, (TPlayerRights{.Kick = true, .JoinP2 = false}));
  ASSERT_TRUE(session.Rights[1].has_value());
  EXPECT_EQ(*session.Rights[1], (TPlayerRights{.JoinP1 = false, .JoinP2 = false}));
  EXPECT_EQ(*session.Rights[2], (TPlayerRights{.AcceptMsg = false}));
}

}  // namespace
}  // namespace tarnvik
