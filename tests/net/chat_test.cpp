#include <gmock/gmock.h>

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "base/text.h"
#include "net/client_side.h"
#include "net/host_side.h"
#include "net/net_chat.h"
#include "net/player_rights.h"
#include "net/test_game.h"
#include "net/test_session.h"
#include "platform/graphics/surface.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> Texts(const std::vector<TMessageLine>& lines) {
  std::vector<std::string> texts;
  for (const TMessageLine& line : lines) texts.push_back(line.Text);
  return texts;
}

// Times read alike whatever the machine's language.
struct ChatBox : testing::Test {
  ChatBox() {
    QLocale::setDefault(QLocale::c());
    Box.TickCount = [this] { return Ticks; };
    Box.MsecsSinceEpoch = [this] { return Clock; };
  }
  ~ChatBox() override { QLocale::setDefault(Before); }
  ChatBox(const ChatBox&) = delete;
  ChatBox& operator=(const ChatBox&) = delete;

  const QLocale Before;
  std::uint32_t Ticks = 50000;
  std::int64_t Clock = QDateTime(QDate(2026, 12, 29), QTime(18, 0, 0)).toMSecsSinceEpoch();
  TfmInputBox Box{nullptr};
};

TEST_F(ChatBox, RecentMessagesAreTheNewestWithinTheirAge) {
  Box.AddMessage("来自：Ann", "你好", 0x0000FF);
  Ticks += 10000;
  EXPECT_THAT(Texts(Box.GetRecentMessages(10, 10000)), ElementsAre("来自：Ann", "    你好"));
  EXPECT_EQ(Box.GetRecentMessages(10, 10000)[0].Color, 0xA0A0A0U);
  EXPECT_EQ(Box.GetRecentMessages(10, 10000)[1].Color, 0x0000FFU);
  Ticks += 1;
  EXPECT_THAT(Box.GetRecentMessages(10, 10000), IsEmpty());
  for (int i = 1; i <= 8; ++i) Box.AddMessage("m" + std::to_string(i), "t", 0);
  const auto lines = Texts(Box.GetRecentMessages(10, 10000));
  ASSERT_EQ(lines.size(), 12U) << "the pair that passes ten lines still counts";
  EXPECT_EQ(lines[0], "m8");
  EXPECT_EQ(lines[10], "m3");
  EXPECT_EQ(Box.GetRecentMessages(10, 0).size(), 12U);
  Ticks = 5;
  EXPECT_FALSE(Box.GetRecentMessages(10, 10000).empty()) << "young clocks do not wrap";
}

TEST_F(ChatBox, BlankTextsCannotBeSentButEnterStillCloses) {
  Box.show();
  Box.fcbxPlayerMsg->setEditText("   ");
  EXPECT_FALSE(Box.fbOK->isEnabled());
  Box.fcbxPlayerMsg->setEditText(" 你好 ");
  EXPECT_TRUE(Box.fbOK->isEnabled());
  EXPECT_EQ(Box.TrimmedText(), "你好");
  Box.fcbxPlayerMsg->setEditText("\t");
  QTest::keyClick(Box.fcbxPlayerMsg->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(Box.result(), QDialog::Accepted);
  EXPECT_EQ(Box.fcbxPlayerMsg->lineEdit()->maxLength(), 60);
}

// The box takes Enter, Esc and F12 before whichever control has the focus; a focused button would
// otherwise answer Enter itself.
TEST(ChatBoxKeys, TheBoxSeesTheKeysBeforeEveryControl) {
  using TControl = QWidget* (*)(TfmInputBox&);
  const std::pair<const char*, TControl> controls[] = {
      {"text", [](TfmInputBox& box) -> QWidget* { return box.fcbxPlayerMsg->lineEdit(); }},
      {"recipient", [](TfmInputBox& box) -> QWidget* { return box.fcbxPlayers; }},
      {"colour", [](TfmInputBox& box) -> QWidget* { return box.fccbxColor; }},
      {"cancel", [](TfmInputBox& box) -> QWidget* { return box.fbCancel; }},
      {"history", [](TfmInputBox& box) -> QWidget* { return box.fbShowHistory; }},
      {"memo", [](TfmInputBox& box) -> QWidget* { return box.fmmHistory; }},
  };
  for (const auto& [name, control] : controls) {
    SCOPED_TRACE(name);
    const std::pair<Qt::Key, QDialog::DialogCode> closing[] = {{Qt::Key_Return, QDialog::Accepted},
                                                               {Qt::Key_Escape, QDialog::Rejected}};
    for (const auto& [key, result] : closing) {
      TfmInputBox box(nullptr);
      box.show();
      box.fbShowHistory->click();  // the memo takes keys only while it shows
      box.setResult(-1);
      QTest::keyClick(control(box), key);
      EXPECT_EQ(box.result(), result);
      EXPECT_FALSE(box.isVisible());
    }
    TfmInputBox box(nullptr);
    box.show();
    box.fbShowHistory->click();
    QTest::keyClick(control(box), Qt::Key_F12);
    EXPECT_TRUE(box.fpDown->isHidden()) << "F12 hides the history that the click showed";
    EXPECT_TRUE(box.isVisible());
  }
  TfmInputBox box(nullptr);
  box.show();
  for (int i = 0; i < 4; ++i) box.RememberText("s" + std::to_string(i));
  QTest::keyClick(box.fcbxPlayers, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(box.fcbxPlayerMsg->count(), 12) << "Ctrl+Del trims only the list it is pressed in";
}

TEST_F(ChatBox, CtrlDelKeepsTheTenMostRecent) {
  Box.show();
  QTest::keyClick(Box.fcbxPlayerMsg->lineEdit(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Box.fcbxPlayerMsg->count(), 8);
  for (int i = 1; i <= 12; ++i) Box.RememberText("s" + std::to_string(i));
  Box.RememberText("s3");
  QTest::keyClick(Box.fcbxPlayerMsg->lineEdit(), Qt::Key_Delete, Qt::ControlModifier);
  ASSERT_EQ(Box.fcbxPlayerMsg->count(), 10);
  EXPECT_EQ(Box.fcbxPlayerMsg->itemText(0), "s3") << "a text used again moves to the top";
  EXPECT_EQ(Box.fcbxPlayerMsg->itemText(9), "s4");

  for (int i = 1; i <= 15; ++i) Box.AddMessage("h" + std::to_string(i), "x", 0);
  QTest::keyClick(Box.fmmHistory, Qt::Key_Delete, Qt::ControlModifier);
  ASSERT_EQ(Box.Messages().size(), 10U);
  EXPECT_EQ(Box.Messages().front().Name, "h6");
}

TEST_F(ChatBox, TheHistoryShowsWhenEachMessageCameNewestFirst) {
  Box.AddMessage("来自：Ann", "早", 0);
  Ticks += 60000;
  Clock += 60000;
  Box.AddMessage("送给：Bob", "晚", 0);
  Box.show();
  EXPECT_EQ(Box.sizeHint().height(), 65);
  QTest::keyClick(&Box, Qt::Key_F12);
  EXPECT_FALSE(Box.fpDown->isHidden());
  EXPECT_EQ(Box.sizeHint().height(), 280);
  EXPECT_EQ(Box.fmmHistory->toPlainText().toStdString(),
            "时间：18:01:00    送给：Bob\n    晚\n时间：18:00:00    来自：Ann\n    早");
  QTest::keyClick(&Box, Qt::Key_F12);
  EXPECT_TRUE(Box.fpDown->isHidden());
}

// The time of day alone, as the load dialog shows it: the long formats of both locales name the zone.
TEST_F(ChatBox, TheHistoryShowsNoTimeZoneInAnyLocale) {
  Box.show();
  QTest::keyClick(&Box, Qt::Key_F12);
  for (const char* name : {"C", "zh_CN"}) {
    QLocale::setDefault(QLocale(name));
    Box.AddMessage("来自：Ann", "早", 0);
    EXPECT_EQ(Box.fmmHistory->toPlainText().section('\n', 0, 0).toStdString(), "时间：18:00:00    来自：Ann")
        << name;
  }
}

// Chat between a host and two clients, with each machine's chat and box.
class NetChat : public testing::Test {
 protected:
  NetChat() {
    TTestSession& host = Network.Join("Host");
    TTestSession& ann = Network.Join("Ann");
    TTestSession& bob = Network.Join("Bob");
    HostSide = std::make_unique<THostSide>(host, HostGame);
    AnnSide = std::make_unique<TClientSide>(ann, AnnGame);
    BobSide = std::make_unique<TClientSide>(bob, BobGame);
    HostChatPtr = std::make_unique<TNetChat>(host, nullptr);
    AnnChatPtr = std::make_unique<TNetChat>(ann, nullptr);
    BobChatPtr = std::make_unique<TNetChat>(bob, nullptr);
    for (auto* chat : {HostChatPtr.get(), AnnChatPtr.get(), BobChatPtr.get()}) {
      chat->InputBox().TickCount = [] { return 1000U; };
    }
    HostSide->OnChat = [this](auto& from, auto& text, TColor color) {
      (*HostChatPtr).ChatReceived(from, text, color);
    };
    AnnSide->OnChat = [this](auto& from, auto& text, TColor color) {
      (*AnnChatPtr).ChatReceived(from, text, color);
    };
    BobSide->OnChat = [this](auto& from, auto& text, TColor color) {
      (*BobChatPtr).ChatReceived(from, text, color);
    };
    host.OnMessage = [this](TDXPlayPlayer& from, TByteSpan data) { HostSide->Receive(from, data); };
    ann.OnMessage = [this](TDXPlayPlayer& from, TByteSpan data) { AnnSide->Receive(from, data); };
    bob.OnMessage = [this](TDXPlayPlayer& from, TByteSpan data) { BobSide->Receive(from, data); };
    HostSide->PlayerJoined(*host.FindPlayer(2));
    HostSide->PlayerJoined(*host.FindPlayer(3));
    Network.Deliver();
  }

  // Sends a text through F12, choosing the recipient by its entry.
  static void Say(TNetChat& chat, const std::string& text, int recipient) {
    chat.RunModal = [&](TfmInputBox& box) {
      box.fcbxPlayerMsg->setEditText(QString::fromStdString(text));
      box.fcbxPlayers->setCurrentIndex(recipient);
      box.fccbxColor->setCurrentIndex(4);
      return true;
    };
    chat.SendChat();
  }

  static std::vector<std::string> Heard(TNetChat& chat) {
    std::vector<std::string> heard;
    if (!chat.HasInputBox()) return heard;
    for (const TPlayerMsgRec& message : chat.InputBox().Messages())
      heard.push_back(message.Name + "|" + message.Text);
    return heard;
  }

  TTestNetwork Network;
  TTestGame HostGame;
  TTestGame AnnGame{true};
  TTestGame BobGame{true};
  std::unique_ptr<THostSide> HostSide;
  std::unique_ptr<TClientSide> AnnSide;
  std::unique_ptr<TClientSide> BobSide;
  std::unique_ptr<TNetChat> HostChatPtr;
  std::unique_ptr<TNetChat> AnnChatPtr;
  std::unique_ptr<TNetChat> BobChatPtr;
};

TEST_F(NetChat, ChineseTextsReachOneOrAll) {
  Say((*AnnChatPtr), "  看好老家啊！ ", 0);
  Network.Deliver();
  EXPECT_THAT(Heard((*HostChatPtr)), ElementsAre("来自：Ann|看好老家啊！"));
  EXPECT_THAT(Heard((*BobChatPtr)), ElementsAre("来自：Ann|看好老家啊！"));
  EXPECT_THAT(Heard((*AnnChatPtr)), ElementsAre("送给：（所有人）|看好老家啊！"));
  EXPECT_EQ((*AnnChatPtr).InputBox().Messages()[0].Color, 0x0000FFU);

  // Recipients are the others in list order: the host, then Bob.
  Say((*AnnChatPtr), "危险", 2);
  Network.Deliver();
  EXPECT_EQ(Heard((*HostChatPtr)).size(), 1U);
  EXPECT_THAT(Heard((*BobChatPtr)), ElementsAre("来自：Ann|看好老家啊！", "来自：Ann|危险"));
  EXPECT_EQ((*AnnChatPtr).LastTarget, 3);
  EXPECT_EQ((*AnnChatPtr).InputBox().fcbxPlayerMsg->itemText(0), "危险");

  (*AnnChatPtr).RunModal = [](TfmInputBox& box) {
    EXPECT_EQ(box.SelectedPlayerName(), "Bob") << "the last recipient is chosen again";
    return false;
  };
  (*AnnChatPtr).SendChat();
}

TEST_F(NetChat, ASilencedPlayerIsHeardNowhereNotEvenByItself) {
  TDXPlayPlayer& ann = *Network.Machine(1).FindPlayer(2);
  HostSide->SetPlayerRights(ann, {.AcceptMsg = false});
  HostSide->HostSend(mkPlayerInf);
  Network.Deliver();
  Say((*AnnChatPtr), "hello", 0);
  Network.Deliver();
  EXPECT_THAT(Heard((*HostChatPtr)), IsEmpty());
  EXPECT_THAT(Heard((*BobChatPtr)), IsEmpty());
  EXPECT_THAT(Heard((*AnnChatPtr)), IsEmpty());
}

TEST_F(NetChat, TheOverlayDrawsTheNewestLinesWithAShadow) {
  TDirectDrawSurface surface(640, 480);
  EXPECT_EQ((*HostChatPtr).DrawMessages(surface, true), TRect{});
  (*HostChatPtr).PlayerJoined(*Network.Machine(1).FindPlayer(2));
  (*HostChatPtr).AddMessage("来自：Ann", "好", 0x00FF00);
  const TRect area = (*HostChatPtr).DrawMessages(surface, true);
  EXPECT_EQ(area.Left, 10);
  EXPECT_EQ(area.Top, 80);
  EXPECT_GT(area.Bottom - area.Top, 4 * 10) << "four lines";
  EXPECT_THAT(Texts((*HostChatPtr).InputBox().GetRecentMessages(10, 10000)),
              ElementsAre("来自：Ann", "    好", "（系统信息）", "    Ann 加入游戏。"));
  EXPECT_EQ((*HostChatPtr).DrawMessages(surface, false), TRect{});
}

}  // namespace
}  // namespace tarnvik
