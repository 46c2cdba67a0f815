#include <gmock/gmock.h>

#include "net/client_side.h"
#include "net/forgeries.h"
#include "net/host_side.h"
#include "net/player_rights.h"
#include "net/test_game.h"
#include "net/test_session.h"
#include "world/animation/string_sprite.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A host and up to three clients, each with a world of its own, joined in one process.
class SessionPlay : public testing::Test {
 protected:
  struct TClient {
    TClient(TTestSession& session) : Session(session), Game(true), Side(session, Game) {
      session.OnMessage = [this](TDXPlayPlayer& from, TByteSpan data) { Side.Receive(from, data); };
    }
    TTestSession& Session;
    TTestGame Game;
    TClientSide Side;
  };

  SessionPlay() {
    TTestSession& session = Network.Join("Host");
    Host = std::make_unique<THostSide>(session, HostGame);
    session.OnMessage = [this](TDXPlayPlayer& from, TByteSpan data) { Host->Receive(from, data); };
    Host->NetworkSpeed = 8;
    HostGame.World.WallMap.SetChip(10, 10, ChipBrick);
    HostGame.World.GroundMap.SetChip(3, 4, ChipWater);
  }

  TClient& Join(const std::string& name) {
    TTestSession& session = Network.Join(name);
    Clients.push_back(std::make_unique<TClient>(session));
    Host->PlayerJoined(*Network.Machine(1).FindPlayer(session.Self()));
    Network.Deliver();
    return *Clients.back();
  }

  // One main-loop call on the host that sends a frame, and everything it causes.
  void HostFrame() {
    Host->FrameDrawn(21);
    Network.Deliver();
  }

  // Water and the like animate on each machine by itself: a cell matches when its kind does.
  static void ExpectSameMap(const TWorld& host, const TWorld& client) {
    for (int x = 1; x <= 40; ++x) {
      for (int y = 1; y <= 30; ++y) {
        ASSERT_TRUE(SameWallKind(client.GroundMap.GetChip(x, y), host.GroundMap.GetChip(x, y)))
            << x << "," << y;
        ASSERT_TRUE(SameWallKind(client.WallMap.GetChip(x, y), host.WallMap.GetChip(x, y))) << x << "," << y;
      }
    }
  }

  TTestNetwork Network;
  TTestGame HostGame;
  std::unique_ptr<THostSide> Host;
  std::vector<std::unique_ptr<TClient>> Clients;
};

TEST_F(SessionPlay, EveryClientHoldsTheHostsMapAndRecordsAlsoWhenJoiningLate) {
  TClient& ann = Join("Ann");
  TClient& bob = Join("Bob");
  HostFrame();
  HostGame.World.WallMap.SetChip(12, 12, ChipSteel);
  HostGame.World.GroundMap.SetChip(5, 5, ChipNone);
  TStringSprite& score = HostGame.Add<TStringSprite>();
  score.SetImage(HostGame.World.Image(TImage::Text2));
  HostFrame();
  TClient& cid = Join("Cid");  // mid-stage
  // More different texts than the table has slots, one after the other as a rolling score shows them.
  for (int value = 0; value < 2100; ++value) {
    score.SetText(std::to_string(value * 7));
    HostFrame();
    for (TClient* client : {&ann, &bob, &cid}) {
      const auto& records = client->Side.MsgClient().FGSprites();
      ASSERT_EQ(records.Count(), 1);
      ASSERT_EQ(client->Side.MsgClient().GetText(records[0].Frame), std::to_string(value * 7)) << value;
    }
  }
  for (TClient* client : {&ann, &bob, &cid}) {
    ExpectSameMap(HostGame.World, client->Game.World);
    EXPECT_EQ(client->Game.World.WallMap.GetChip(12, 12), ChipSteel);
    EXPECT_EQ(client->Game.World.WallMap.GetChip(10, 10), ChipBrick);
    EXPECT_EQ(client->Game.World.GroundMap.GetChip(5, 5), ChipNone);
    EXPECT_EQ(client->Side.MsgClient().StageInName(), "In1.jpg");
    EXPECT_EQ(client->Game.Background, "Back1.bmp");
    EXPECT_GT(client->Game.Presented, 0);
  }
}

TEST_F(SessionPlay, AClientTakesAndSteersATank) {
  TClient& ann = Join("Ann");
  ann.Game.Inputs[0].States = TInputStates{TInputState::Button1};
  HostFrame();
  HostFrame();
  EXPECT_EQ(HostGame.World.GameState.GetRemotePlayer(1), 2U);
  EXPECT_EQ(HostGame.World.GameState.GetName(1), "Ann");
  ann.Game.Inputs[0].States = TInputStates{TInputState::Left};
  HostFrame();
  EXPECT_TRUE(HostGame.Inputs[0].States.Has(TInputState::Left));
}

TEST_F(SessionPlay, RightsTravelAndAKickedClientEndsItsGame) {
  TClient& ann = Join("Ann");
  TClient& bob = Join("Bob");
  Host->SetPlayerRights(*Network.Machine(1).FindPlayer(3), {.Kick = true});
  Host->HostSend(mkPlayerInf);
  Network.Deliver();
  EXPECT_TRUE(bob.Side.SessionOver());
  EXPECT_THAT(bob.Game.Boxes, ElementsAre("游戏主机结束了您的游戏。"));
  EXPECT_TRUE(bob.Game.Closed);
  EXPECT_FALSE(ann.Side.SessionOver());
  EXPECT_TRUE(OwnRights(*ann.Session.FindPlayer(3))->Kick) << "every client knows";
  EXPECT_THAT(Network.Machine(1).Dropped, ElementsAre(3)) << "once told, it is cut off";

  // Neither the connection ending nor the host's leaving shows anything more to the kicked one.
  bob.Side.SessionLost();
  bob.Side.PlayerLeft(*bob.Session.FindPlayer(1));
  ann.Side.PlayerLeft(*ann.Session.FindPlayer(1));
  EXPECT_EQ(bob.Game.Boxes.size(), 1U);
  EXPECT_THAT(ann.Game.Boxes, ElementsAre("游戏主机已经退出，请按[ESC]退出游戏。"));
}

TEST_F(SessionPlay, NewcomersCanBeRefused) {
  Host->NewPlayerRights.Kick = true;
  TClient& ann = Join("Ann");
  EXPECT_THAT(ann.Game.Boxes, ElementsAre("游戏主机结束了您的游戏。"));
  EXPECT_EQ(ann.Game.World.WallMap.GetChip(10, 10), ChipNone) << "it never got the map";
  EXPECT_THAT(Network.Machine(1).Dropped, ElementsAre(ann.Session.Self()));
  ann.Side.SessionLost();
  EXPECT_EQ(ann.Game.Boxes.size(), 1U);
}

TEST_F(SessionPlay, OnlyTheRealHostIsHeardAndItsVersionIsChecked) {
  TClient& ann = Join("Ann");
  TClient& bob = Join("Bob");
  // Ann's client sends a version of its own to Bob: no host can be made that way, nor a second one.
  ann.Session.Send(3, TBytes{1, 0, 1, 0, 3, 0, 2, 0, 184, 0});
  ann.Session.Send(3, TBytes{13, 0, 0, 0});
  Network.Deliver();
  EXPECT_EQ(bob.Side.HostPlayer(), 1);
  EXPECT_THAT(bob.Game.Boxes, IsEmpty());
  EXPECT_EQ(bob.Game.World.WallMap.GetChip(10, 10), ChipBrick);

  struct TCase {
    std::array<std::uint16_t, 4> Version;
    bool Accepted;
  };
  for (const TCase c :
       {TCase{{1, 2, 9, 999}, true}, TCase{{1, 3, 2, 184}, false}, TCase{{2, 2, 2, 184}, false}}) {
    TTestNetwork network;
    TTestSession& host = network.Join("H");
    TClient client(network.Join("C"));
    TMsgServer server;
    server.Version = c.Version;
    host.Send(2, server.GetMessage(mkVersion));
    network.Deliver();
    EXPECT_EQ(client.Game.Boxes.empty(), c.Accepted) << c.Version[1];
    if (!c.Accepted) {
      EXPECT_THAT(client.Game.Boxes, ElementsAre("游戏主机的版本跟您的版本不一样。"));
    }
  }
}

// Whatever a host lets through, a client takes nothing but chat from another client: a text of the table, a
// sprite list or the map it took would show until the host happens to send that part again.
TEST_F(SessionPlay, AClientTakesOnlyChatFromAnotherClientEvenWhenItReachesIt) {
  TClient& ann = Join("Ann");
  TClient& bob = Join("Bob");
  TStringSprite& score = HostGame.Add<TStringSprite>();
  score.SetImage(HostGame.World.Image(TImage::Text2));
  score.SetText("SCORE 100");
  HostFrame();
  HostFrame();
  std::vector<std::string> heard;
  bob.Side.OnChat = [&](const TDXPlayPlayer&, const std::string& text, TColor) { heard.push_back(text); };
  const std::vector<int> slots = {bob.Side.MsgClient().FGSprites()[0].Frame};
  ASSERT_EQ(bob.Side.MsgClient().GetText(slots[0]), "SCORE 100");
  const TClientView before = ViewOf(bob.Side, bob.Game, bob.Session, slots);
  TDXPlayPlayer& fromAnn = *bob.Session.FindPlayer(ann.Session.Self());
  for (const TBytes& message : ForgedMessages()) {
    bob.Side.Receive(fromAnn, message);
    EXPECT_TRUE(ViewOf(bob.Side, bob.Game, bob.Session, slots) == before) << "kind " << int{message[0]};
  }
  bob.Side.Receive(fromAnn, ChatMessage("hello"));
  EXPECT_THAT(heard, ElementsAre("hello"));
}

TEST_F(SessionPlay, TheLostHostIsReported) {
  TClient& ann = Join("Ann");
  ann.Side.SessionLost();
  EXPECT_THAT(ann.Game.Boxes, ElementsAre("跟游戏主机失去联系，请按[ESC]退出游戏。"));
  EXPECT_EQ(ann.Game.OptionDialogsClosed, 1);
  EXPECT_FALSE(ann.Game.Closed) << "the window stays until the user leaves it";
}

}  // namespace
}  // namespace tarnvik
