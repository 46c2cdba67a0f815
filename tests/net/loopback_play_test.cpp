#include <gmock/gmock.h>

#include <QElapsedTimer>

#include "net/client_side.h"
#include "net/host_side.h"
#include "net/net_session.h"
#include "net/test_game.h"
#include "world/animation/string_sprite.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

using testing::ElementsAre;

const TDXPlayGuid Application = {0x4E, 0x65, 0x74, 0x50, 0x6C, 0x61, 0x79, 0x54,
                                 0x65, 0x73, 0x74, 0x4C, 0x6F, 0x6F, 0x70, 0x21};

// One machine of a game over real sockets on this machine's loopback.
struct TMachine {
  explicit TMachine(bool client) : Game(client) {
    Play.AskHostAddress = [](const std::string&) { return std::optional<std::string>("127.0.0.1"); };
    Play.SetProviderName(Play.Providers()[1]);
  }

  void Start() {
    if (Game.World.WallMap.LayerCount() > 1) {
      Client = std::make_unique<TClientSide>(Session, Game);
      Play.OnMessage = [this](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
        Client->Receive(from, {data, size});
      };
      Play.OnDeletePlayer = [this](TDXPlayPlayer& player) { Client->PlayerLeft(player); };
    } else {
      Host = std::make_unique<THostSide>(Session, Game);
      Host->NetworkSpeed = 8;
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
  bool PumpUntil(const std::function<bool()>& done, int milliseconds = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds) {
      Host.Play.Pump(1);
      for (TMachine& client : Clients) client.Play.Pump(0);
      Host.Host->FrameDrawn(21);
    }
    return done();
  }

  TMachine Host{false};
  std::array<TMachine, 3> Clients{TMachine(true), TMachine(true), TMachine(true)};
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

}  // namespace
}  // namespace tarnvik
