#include <gmock/gmock.h>

#include <QApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

#include "net/dx_play_form.h"
#include "platform/forms/guard.h"

namespace tarnvik {
namespace {

const TDXPlayGuid Application = {'W', 'i', 'z', 'a', 'r', 'd', 'T', 'e', 's', 't', 0, 1, 2, 3, 4, 5};

std::string Unique(const std::string& stem) {
  return stem + " " + std::to_string(::getpid());
}

std::unique_ptr<TDXPlay> NewPlay() {
  // A range of their own, wide enough for many test processes at once.
  auto play = std::make_unique<TDXPlay>(Application, TDXPlayPorts{26100, 64});
  play->AskHostAddress = [](const std::string&) { return std::optional<std::string>("127.0.0.1"); };
  return play;
}

// Types as a keyboard with an input method off would, one character a key.
void Type(QWidget& widget, const QString& text) {
  for (const QChar character : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QApplication::sendEvent(&widget, &press);
  }
}

// Drives one shown wizard by its controls' names. It is modal, as when the game runs it.
class Wizard {
 public:
  explicit Wizard(TDXPlay& play) : Form(play) {
    Form.setModal(true);
    Form.show();
    QTest::qWait(20);
  }

  template <typename T>
  T& Get(const char* name) {
    T* widget = Form.findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return *widget;
  }
  QString Page() { return Get<QStackedWidget>("Notebook").currentWidget()->objectName(); }
  QPushButton& Next() { return Get<QPushButton>("NextButton"); }
  void Enter(const char* name) { QTest::keyClick(&Get<QWidget>(name), Qt::Key_Return); }
  void Choose(int provider) { Get<QListWidget>("ProviderList").setCurrentRow(provider); }

  TDXPlayForm Form;
};

// Answers every message box with its OK button and keeps its text and the window it stands over; types
// `Address` into the provider's question of the host's address.
class BoxWatcher {
 public:
  BoxWatcher() {
    FTimer.callOnTimeout([this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        Texts.push_back(box->text().toStdString());
        Owners.push_back(box->parentWidget());
        box->accept();
      } else if (auto* question = qobject_cast<QInputDialog*>(modal)) {
        question->setTextValue(QString::fromStdString(Address));
        question->accept();
      }
    });
    FTimer.start(5);
  }
  std::vector<std::string> Texts;
  std::vector<QWidget*> Owners;
  std::string Address;

 private:
  QTimer FTimer;
};

TEST(DXPlayForm, JoinsASessionFoundAtTheGivenAddressUnderAnAsciiName) {
  const auto host = NewPlay();
  const std::string name = Unique("并肩作战");
  host->CreateSession(name, "Alice");
  const auto play = NewPlay();
  Wizard wizard(*play);
  EXPECT_EQ(wizard.Form.windowTitle().toStdString(), "Tarnvik  通讯设置……");
  EXPECT_EQ(wizard.Page(), "SelectProvider");
  EXPECT_FALSE(wizard.Next().isEnabled()) << "no provider chosen yet";
  EXPECT_FALSE(wizard.Get<QPushButton>("BackButton").isEnabled());
  EXPECT_EQ(wizard.Get<QListWidget>("ProviderList").count(), 2);

  wizard.Choose(1);
  wizard.Next().click();
  EXPECT_EQ(wizard.Page(), "SessionType");
  wizard.Get<QRadioButton>("JoinGame").setChecked(true);
  wizard.Next().click();
  ASSERT_EQ(wizard.Page(), "SessionJoin");
  EXPECT_EQ(wizard.Next().text().toStdString(), "完成(&C)");
  auto& sessions = wizard.Get<QListWidget>("JoinGameSessionList");
  const auto found = sessions.findItems(QString::fromStdString(name), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  sessions.setCurrentItem(found[0]);
  auto& players = wizard.Get<QListWidget>("JoinGamePlayerList");
  EXPECT_EQ(players.count(), 0) << "the players come after a pause";
  QTest::qWait(400);
  ASSERT_EQ(players.count(), 1);
  EXPECT_EQ(players.item(0)->text(), "Alice");
  EXPECT_FALSE(wizard.Next().isEnabled()) << "no name yet";

  auto& player = wizard.Get<QLineEdit>("JoinGamePlayerName");
  Type(player, "Bo名b");
  player.insert("字!");  // as a paste would
  EXPECT_EQ(player.text(), "Bob!");
  wizard.Enter("JoinGamePlayerName");
  EXPECT_EQ(wizard.Form.Tag(), 1);
  EXPECT_EQ(wizard.Form.result(), QDialog::Accepted);
  EXPECT_EQ(wizard.Form.PlayerName(), "Bob!");
  EXPECT_EQ(wizard.Form.SessionName(), name);
  EXPECT_EQ(wizard.Form.ProviderName(), play->Providers()[1]);
  EXPECT_TRUE(play->Opened());
  EXPECT_FALSE(play->IsHost());
  EXPECT_EQ(play->LocalPlayer()->Name, "Bob!");
}

TEST(DXPlayForm, EnterLeadsThroughCreatingAGame) {
  const auto play = NewPlay();
  Wizard wizard(*play);
  QWidget* first = wizard.Form.focusWidget();
  ASSERT_EQ(first, &wizard.Get<QListWidget>("ProviderList")) << "the keys start on the first page";
  QTest::keyClick(first, Qt::Key_Down);
  QTest::keyClick(first, Qt::Key_Return);
  ASSERT_EQ(wizard.Page(), "SessionType");
  EXPECT_EQ(play->ProviderName(), play->Providers()[0]);
  wizard.Enter("NewGame");
  ASSERT_EQ(wizard.Page(), "SessionNew");
  auto& session = wizard.Get<QLineEdit>("NewGameSessionName");
  auto& player = wizard.Get<QLineEdit>("NewGamePlayerName");
  player.setFocus();
  wizard.Enter("NewGamePlayerName");
  EXPECT_EQ(wizard.Page(), "SessionNew") << "Enter in an empty name does nothing";
  const std::string name = Unique("中文游戏");
  session.setText(QString::fromStdString(name));
  session.setFocus();
  wizard.Enter("NewGameSessionName");
  EXPECT_TRUE(player.hasFocus()) << "on to the missing name";
  QTest::keyClicks(&player, "Host");
  wizard.Enter("NewGamePlayerName");
  EXPECT_EQ(wizard.Form.Tag(), 1);
  EXPECT_TRUE(play->IsHost());
  EXPECT_EQ(play->SessionName(), name) << "the session name keeps its Chinese";
}

TEST(DXPlayForm, AFailedJoinIsReportedAndTheListIsFetchedAnew) {
  auto host = NewPlay();
  const std::string name = Unique("vanishing");
  host->CreateSession(name, "Alice");
  const auto play = NewPlay();
  Wizard wizard(*play);
  wizard.Choose(1);
  wizard.Next().click();
  wizard.Get<QRadioButton>("JoinGame").setChecked(true);
  wizard.Next().click();
  auto& sessions = wizard.Get<QListWidget>("JoinGameSessionList");
  const auto found = sessions.findItems(QString::fromStdString(name), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  sessions.setCurrentItem(found[0]);
  QTest::keyClicks(&wizard.Get<QLineEdit>("JoinGamePlayerName"), "Bob");
  host.reset();

  BoxWatcher boxes;
  wizard.Next().click();
  EXPECT_THAT(boxes.Texts, ::testing::ElementsAre("Session '" + name + "' cannot be opened"));
  EXPECT_THAT(boxes.Owners, ::testing::ElementsAre(&wizard.Form));
  EXPECT_EQ(wizard.Page(), "SessionJoin");
  EXPECT_EQ(wizard.Form.Tag(), 0);
  EXPECT_FALSE(play->Opened());

  wizard.Get<QPushButton>("BackButton").click();
  EXPECT_EQ(wizard.Page(), "SessionType");
  wizard.Next().click();
  EXPECT_EQ(wizard.Page(), "SessionJoin");
  EXPECT_TRUE(sessions.findItems(QString::fromStdString(name), Qt::MatchExactly).isEmpty());
}

// The address is asked in a dialog of its own, after which no window is active for a moment; a message
// that looked to the active window for its owner opened beneath the wizard, which stays on top.
TEST(DXPlayForm, MessagesStandOverTheWizardWhichStaysUsable) {
  const auto play = std::make_unique<TDXPlay>(Application, TDXPlayPorts{26100, 64});
  Wizard wizard(*play);
  BoxWatcher boxes;
  boxes.Address = "no.such.host:port";
  wizard.Choose(1);
  wizard.Next().click();
  wizard.Get<QRadioButton>("JoinGame").setChecked(true);
  wizard.Next().click();
  EXPECT_THAT(boxes.Texts, ::testing::ElementsAre("Session list cannot be acquired"));
  EXPECT_THAT(boxes.Owners, ::testing::ElementsAre(&wizard.Form));
  EXPECT_EQ(QApplication::activeModalWidget(), &wizard.Form);
  wizard.Get<QPushButton>("BackButton").click();
  EXPECT_EQ(wizard.Page(), "SelectProvider");

  // A host takes the one port on which the second could host.
  std::unique_ptr<TDXPlay> taken;
  TDXPlayPorts one{26164, 1};
  for (; !taken && one.First < 26164 + 64; ++one.First) {
    taken = std::make_unique<TDXPlay>(Application, one);
    try {
      taken->CreateSession(Unique("first"), "Alice");
    } catch (const EDXPlayError&) {
      taken.reset();  // in use by another test program
    }
  }
  ASSERT_TRUE(taken);
  --one.First;
  TDXPlay late(Application, one);
  Wizard creating(late);
  creating.Choose(0);
  creating.Next().click();
  creating.Next().click();
  creating.Get<QLineEdit>("NewGameSessionName").setText("second");
  creating.Get<QLineEdit>("NewGamePlayerName").setText("Bob");
  creating.Next().click();
  EXPECT_EQ(boxes.Texts.back(), "Session 'second' cannot be opened");
  EXPECT_EQ(boxes.Owners.back(), &creating.Form);
  EXPECT_EQ(creating.Page(), "SessionNew");
}

TEST(DXPlayForm, CancellingTheAddressStaysAndCancellingTheWizardAborts) {
  const auto play = NewPlay();
  play->AskHostAddress = [](const std::string&) { return std::nullopt; };
  {
    Wizard wizard(*play);
    wizard.Choose(1);
    wizard.Next().click();
    wizard.Get<QRadioButton>("JoinGame").setChecked(true);
    wizard.Next().click();
    EXPECT_EQ(wizard.Page(), "SessionType");
  }
  play->Wizard = RunDXPlayForm;
  QTimer::singleShot(100, [] {
    if (QWidget* form = QApplication::activeModalWidget()) QTest::keyClick(form, Qt::Key_Escape);
  });
  EXPECT_THROW(play->Open(), EAbort);
  EXPECT_FALSE(play->Opened());
}

// Writes the wizard's pages as pictures, for a look by eye:
// net_tests --gtest_also_run_disabled_tests --gtest_filter=*DISABLED_Pictures
TEST(DXPlayForm, DISABLED_Pictures) {
  const auto host = NewPlay();
  host->CreateSession("星期五的游戏", "Alice");
  const auto play = NewPlay();
  Wizard wizard(*play);
  wizard.Form.grab().save("wizard-1.png");
  wizard.Choose(1);
  wizard.Next().click();
  wizard.Get<QRadioButton>("JoinGame").setChecked(true);
  wizard.Form.grab().save("wizard-2.png");
  wizard.Next().click();
  wizard.Get<QListWidget>("JoinGameSessionList").setCurrentRow(0);
  QTest::qWait(400);
  QTest::keyClicks(&wizard.Get<QLineEdit>("JoinGamePlayerName"), "Bob");
  wizard.Form.grab().save("wizard-3.png");
}

}  // namespace
}  // namespace tarnvik
