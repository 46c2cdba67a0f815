#include <gmock/gmock.h>

#include <QElapsedTimer>

#include "net/client_side.h"
#include "net/forgeries.h"
#include "net/host_side.h"
#include "net/net_session.h"
#include "net/test_game.h"
#include "world/animation/string_sprite.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const TDXPlayGuid Application = {0x4E, 0x65, 0x74, 0x50, 0x6C, 0x61, 0x79, 0x54,
                                 0x65, 0x73, 0x74, 0x4C, 0x6F, 0x6F, 0x70, 0x21};

// One machine of a game over real sockets on this machine's loopback.
struct TMachine {
  explicit TMachine(bool client) : Game(client) {
    Play.AskHostAddress = [](const std::string&) { return std::optional<std::string>("127.0.0.1"); };
    Play.SetProviderName(Play.Providers()[1]);
  }

  void Start() {
    const auto chat = [this](const TDXPlayPlayer& from, const std::string& text, TColor) {
      Chats.emplace_back(from.ID, text);
    };
    if (Game.World.WallMap.LayerCount() > 1) {
      Client = std::make_unique<TClientSide>(Session, Game);
      Client->OnChat = chat;
      Play.OnMessage = [this](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
        if (size > 0) Received.emplace_back(from.ID, data[0]);
        Client->Receive(from, {data, size});
      };
      Play.OnDeletePlayer = [this](TDXPlayPlayer& player) { Client->PlayerLeft(player); };
      Play.OnSessionLost = [this] {
        ++Lost;
        Client->SessionLost();
      };
    } else {
      Host = std::make_unique<THostSide>(Session, Game);
      Host->NetworkSpeed = 8;
      Host->OnChat = chat;
      Play.OnMessage = [this](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
        Host->Receive(from, {data, size});
      };
      Play.OnAddPlayer = [this](TDXPlayPlayer& player) { Host->PlayerJoined(player); };
      Play.OnDeletePlayer = [this](TDXPlayPlayer& player) { Host->PlayerLeft(player); };
    }
  }

  TDXPlay Play{Application};
  TPlaySession Session{Play};
  TTestGame Game;
  std::unique_ptr<THostSide> Host;
  std::unique_ptr<TClientSide> Client;
  std::vector<std::pair<TDPID, std::string>> Chats;  // shown: sender and text
  std::vector<std::pair<TDPID, int>> Received;       // sender and kind, as the session delivered them
  int Lost = 0;

  TDPID ID() const { return Play.LocalPlayer()->ID; }
  TClientView View(const std::vector<int>& slots = {}) { return ViewOf(*Client, Game, Session, slots); }
  void Send(TDPID toID, const TBytes& message) { Play.SendMessage(toID, message.data(), message.size()); }
};

class LoopbackPlay : public testing::Test {
 protected:
  void SetUp() override {
    const std::string name = "Loop " + std::to_string(::getpid());
    Host.Game.World.WallMap.SetChip(10, 10, ChipBrick);
    Host.Start();
    Host.Play.CreateSession(name, "Host");
    TDXPlaySession found;
    for (const TDXPlaySession& session : Clients[0].Play.EnumSessions()) {
      if (session.Name == name) found = session;
    }
    ASSERT_EQ(found.Name, name);
    for (int i = 0; i < 2; ++i) JoinClient(i, found);
    Session = found;
  }

  void JoinClient(int index, const TDXPlaySession& session) {
    TMachine& client = Clients[static_cast<std::size_t>(index)];
    client.Start();
    client.Play.JoinSession(session, "Client" + std::to_string(index + 1));
    ASSERT_TRUE(PumpUntil([&] { return client.Client->HostPlayer().has_value(); }));
  }

  // Pumps every machine and lets the host send its frames until `done` holds.
  bool PumpUntil(const std::function<bool()>& done, int milliseconds = 10000, bool frames = true) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
      Host.Play.Pump(1);
      for (TMachine& client : Clients) client.Play.Pump(0);
      for (TMachine* client : Later) client->Play.Pump(0);
      if (frames) Host.Host->FrameDrawn(21);
    }
    return done();
  }

  // A machine that joins later than the three; true when the host let it in.
  bool JoinLater(TMachine& machine, const std::string& name) {
    Later.push_back(&machine);
    machine.Start();
    try {
      machine.Play.JoinSession(Session, name);
    } catch (const EDXPlayError&) {
      return false;
    }
    return PumpUntil([&] { return machine.Client->HostPlayer().has_value(); });
  }

  // Every client's record names the host's text, and none names a text the host never sent.
  bool ShowsText(const std::string& text) {
    return std::ranges::all_of(Clients, [&](TMachine& client) {
      const auto& records = client.Client->MsgClient().FGSprites();
      return records.Count() == 1 && client.Client->MsgClient().GetText(records[0].Frame) == text;
    });
  }

  TMachine Host{false};
  std::array<TMachine, 3> Clients{TMachine(true), TMachine(true), TMachine(true)};
  std::vector<TMachine*> Later;
  TDXPlaySession Session;
};

TEST_F(LoopbackPlay, ClientsJoiningEarlyAndLateHoldTheHostsMapAndRecords) {
  TStringSprite& score = Host.Game.Add<TStringSprite>();
  score.SetImage(Host.Game.World.Image(TImage::Text2));
  score.SetText("START");
  ASSERT_TRUE(PumpUntil([&] { return Clients[0].Client->MsgClient().FGSprites().Count() == 1; }));
  Host.Game.World.WallMap.SetChip(20, 5, ChipSteel);
  JoinClient(2, Session);
  for (int value = 0; value < 300; ++value) {
    score.SetText(std::to_string(value));
    ASSERT_TRUE(PumpUntil([&] {
      return std::ranges::all_of(Clients, [&](TMachine& client) {
        const auto& records = client.Client->MsgClient().FGSprites();
        return records.Count() == 1 &&
               client.Client->MsgClient().GetText(records[0].Frame) == std::to_string(value);
      });
    })) << value;
  }
  for (TMachine& client : Clients) {
    EXPECT_EQ(client.Game.World.WallMap.GetChip(10, 10), ChipBrick);
    EXPECT_EQ(client.Game.World.WallMap.GetChip(20, 5), ChipSteel);
  }
}

TEST_F(LoopbackPlay, AClientSteersAndItsDepartureFreesTheTank) {
  Clients[1].Game.Inputs[1].States = TInputStates{TInputState::Button1};
  ASSERT_TRUE(PumpUntil([&] { return Host.Game.World.GameState.GetRemotePlayer(2).has_value(); }));
  EXPECT_EQ(Host.Game.World.GameState.GetName(2), "Client2");
  Clients[1].Game.Inputs[1].States = TInputStates{TInputState::Right};
  ASSERT_TRUE(PumpUntil([&] { return Host.Game.Inputs[1].States.Has(TInputState::Right); }));

  Clients[1].Play.Close();  // the client is killed
  ASSERT_TRUE(PumpUntil([&] { return !Host.Game.World.GameState.GetRemotePlayer(2).has_value(); }));
}

TEST_F(LoopbackPlay, TheHostsEndIsShownOnEveryClient) {
  Host.Play.Close();
  ASSERT_TRUE(PumpUntil([&] {
    return std::ranges::all_of(Clients.begin(), Clients.begin() + 2,
                               [](TMachine& client) { return !client.Game.Boxes.empty(); });
  }));
  EXPECT_THAT(Clients[0].Game.Boxes, ElementsAre("游戏主机已经退出，请按[ESC]退出游戏。"));
}

// One client speaks as the host to another and to all; only its chat gets through, and the host's texts
// stay the ones drawn, also once the host reuses the table's slots.
TEST_F(LoopbackPlay, AClientsForgeriesChangeNothingOnTheOthersButItsChatReachesThem) {
  JoinClient(2, Session);
  TStringSprite& score = Host.Game.Add<TStringSprite>();
  score.SetImage(Host.Game.World.Image(TImage::Text2));
  score.SetText("SCORE 100");
  ASSERT_TRUE(PumpUntil([&] { return ShowsText("SCORE 100"); }));
  TMachine& forger = Clients[0];
  TMachine& target = Clients[1];
  TMachine& bystander = Clients[2];
  // The host's last frames are through once its own word after them is.
  Host.Send(0, ChatMessage("sync"));
  ASSERT_TRUE(
      PumpUntil([&] { return target.Chats.size() == 1 && bystander.Chats.size() == 1; }, 10000, false));
  target.Chats.clear();
  bystander.Chats.clear();
  const std::vector<int> slots = {target.Client->MsgClient().FGSprites()[0].Frame};
  const TClientView targetBefore = target.View(slots);
  const TClientView bystanderBefore = bystander.View(slots);

  for (const TDPID to : {target.ID(), TDPID{0}}) {
    for (const TBytes& message : ForgedMessages()) forger.Send(to, message);
  }
  forger.Send(target.ID(), ChatMessage("to you"));
  forger.Send(0, ChatMessage("to all"));
  // What one player sends arrives in order: once the chat is in, so is everything before it.
  ASSERT_TRUE(
      PumpUntil([&] { return target.Chats.size() == 2 && bystander.Chats.size() == 1; }, 10000, false));
  EXPECT_TRUE(target.View(slots) == targetBefore);
  EXPECT_TRUE(bystander.View(slots) == bystanderBefore);
  EXPECT_THAT(target.Chats, ElementsAre(Pair(forger.ID(), "to you"), Pair(forger.ID(), "to all")));
  EXPECT_THAT(bystander.Chats, ElementsAre(Pair(forger.ID(), "to all")));
  for (TMachine* other : {&target, &bystander}) {
    for (const auto& [from, kind] : other->Received) {
      if (from == forger.ID()) {
        EXPECT_EQ(kind, mkChat) << "the host passed it on";
      }
    }
  }

  // A text shown again travels as its slot alone, which a forged table would have given another text.
  for (const char* text : {"SCORE 101", "SCORE 100", "SCORE 102", "SCORE 101", "SCORE 100"}) {
    score.SetText(text);
    EXPECT_TRUE(PumpUntil([&] { return ShowsText(text); }, 3000)) << text;
  }
  for (TMachine* other : {&target, &bystander}) {
    EXPECT_THAT(other->Game.Boxes, IsEmpty());
    EXPECT_EQ(other->Game.World.WallMap.GetChip(10, 10), ChipBrick);
  }
}

// Told first, then cut off: the kicked and the refused player see only why they are out, nothing they
// send afterwards is shown anywhere, and their seats are free for the next player.
TEST_F(LoopbackPlay, KickedAndRefusedPlayersAreToldThenCutOffAndTheirSeatsAreFree) {
  const auto playersEverywhere = [&](int count) {
    return Host.Play.PlayerCount() == count && Clients[0].Play.PlayerCount() == count;
  };
  const auto noChatShown = [&] {
    EXPECT_THAT(Host.Chats, IsEmpty());
    for (TMachine& client : Clients) EXPECT_THAT(client.Chats, IsEmpty());
  };
  // A newcomer that chats as soon as it is in, before the host's refusal reaches it.
  Host.Host->NewPlayerRights.Kick = true;
  TMachine& refused = Clients[2];
  refused.Start();
  refused.Play.JoinSession(Session, "Refused");
  refused.Send(0, ChatMessage("let me in"));
  ASSERT_TRUE(PumpUntil([&] { return !refused.Game.Boxes.empty(); }));
  EXPECT_TRUE(PumpUntil([&] { return refused.Lost > 0 && playersEverywhere(3); })) << "cut off";
  EXPECT_THAT(refused.Game.Boxes, ElementsAre("游戏主机结束了您的游戏。"));
  EXPECT_TRUE(refused.Game.Closed);
  noChatShown();

  Host.Host->NewPlayerRights.Kick = false;
  TMachine fourth(true);
  ASSERT_TRUE(JoinLater(fourth, "Fourth"));
  ASSERT_TRUE(PumpUntil([&] { return playersEverywhere(4); }));
  TMachine& kicked = Clients[1];
  Host.Host->SetPlayerRights(*Host.Play.FindPlayer(kicked.ID()), {.Kick = true});
  Host.Host->HostSend(mkPlayerInf);
  kicked.Send(0, ChatMessage("still here"));
  ASSERT_TRUE(PumpUntil([&] { return !kicked.Game.Boxes.empty(); }));
  EXPECT_TRUE(PumpUntil([&] { return kicked.Lost > 0 && playersEverywhere(3); })) << "cut off";
  EXPECT_THAT(kicked.Game.Boxes, ElementsAre("游戏主机结束了您的游戏。"));
  noChatShown();
  EXPECT_THAT(fourth.Chats, IsEmpty());

  TMachine fifth(true);
  ASSERT_TRUE(JoinLater(fifth, "Fifth")) << "the kicked player's seat is free";
  ASSERT_TRUE(PumpUntil([&] { return playersEverywhere(4) && fifth.Game.Presented > 0; }));
  EXPECT_THAT(fifth.Game.Boxes, IsEmpty());
  EXPECT_EQ(fifth.Game.World.WallMap.GetChip(10, 10), ChipBrick);
  EXPECT_EQ(Clients[0].Lost + fourth.Lost + fifth.Lost, 0);
}

}  // namespace
}  // namespace tarnvik
