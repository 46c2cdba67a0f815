#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

#include <enet/enet.h>

#include "platform/forms/guard.h"
#include "platform/session/session_wire.h"
#include "session_fixture.h"

namespace tarnvik::testing_session {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

std::vector<std::uint8_t> Numbered(int number, std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t index = 0; index < size; ++index)
    bytes[index] = static_cast<std::uint8_t>(number + index * 7);
  bytes[0] = static_cast<std::uint8_t>(number);
  return bytes;
}

// A host and three clients, joined one after the other.
class FourMachines : public ::testing::Test {
 protected:
  void SetUp() override {
    Name = UniqueName("四人");
    Host.Play->CreateSession(Name, "Host");
    Session = FindSession(*Clients[0].Play, Name);
    for (int index = 0; index < 3; ++index) {
      Clients[index].Play->JoinSession(Session, "Client" + std::to_string(index + 1));
      ASSERT_TRUE(PumpUntil(All(), [&] { return Host.Play->PlayerCount() == index + 2; }));
    }
    ASSERT_TRUE(PumpUntil(All(), [&] {
      return std::all_of(Clients.begin(), Clients.end(),
                         [](TMachine& m) { return m.Play->PlayerCount() == 4; });
    }));
  }

  std::vector<TMachine*> All() { return {&Host, &Clients[0], &Clients[1], &Clients[2]}; }
  TDPID IdOf(TMachine& machine) { return machine.Play->LocalPlayer()->ID; }

  std::string Name;
  TDXPlaySession Session;
  TMachine Host;
  std::array<TMachine, 3> Clients;
};

TEST_F(FourMachines, EveryoneSeesTheSamePlayersAndHearsOfLaterJoins) {
  const std::vector<std::string> names = {"Host", "Client1", "Client2", "Client3"};
  for (TMachine* machine : All()) {
    EXPECT_EQ(machine->Names(), names);
    for (int index = 0; index < 4; ++index) {
      const TDXPlayPlayer& player = machine->Play->Player(index);
      EXPECT_EQ(player.RemotePlayer, &player != machine->Play->LocalPlayer());
      EXPECT_EQ(machine->Play->FindPlayer(player.ID), &player);
      EXPECT_EQ(player.ID, Host.Play->Player(index).ID);
    }
    EXPECT_EQ(machine->Play->IsHost(), machine == &Host);
    EXPECT_EQ(machine->Play->SessionName(), Name);
  }
  EXPECT_THAT(Host.Events, ElementsAre("add Client1", "add Client2", "add Client3"));
  EXPECT_THAT(Clients[0].Events, ElementsAre("add Client2", "add Client3"));
  EXPECT_THAT(Clients[1].Events, ElementsAre("add Client3"));
  EXPECT_THAT(Clients[2].Events, IsEmpty());
}

TEST_F(FourMachines, MessagesArriveWholeInOrderAndFromTheirTrueSender) {
  // Sizes across the bounds and ENet's fragment size, to all others, then to one player alone.
  const std::vector<std::size_t> sizes = {4, 5, 1399, 1400, 1401, 5000, TDXPlay::MaxMessageSize};
  for (int round = 0; round < 20; ++round) {
    const auto bytes = Numbered(round, sizes[round % sizes.size()]);
    ASSERT_TRUE(Clients[0].Play->SendMessage(0, bytes.data(), bytes.size()));
  }
  const auto secret = Numbered(99, 6);
  ASSERT_TRUE(Clients[1].Play->SendMessage(IdOf(Clients[2]), secret.data(), secret.size()));
  const auto order = Numbered(42, 8);
  ASSERT_TRUE(Host.Play->SendMessage(IdOf(Clients[1]), order.data(), order.size()));
  ASSERT_TRUE(PumpUntil(All(), [&] {
    return Host.Messages.size() == 20 && Clients[1].Messages.size() == 21 && Clients[2].Messages.size() == 21;
  }));
  PumpUntil(
      All(), [] { return false; }, 200);

  // Order holds for each sender; what two senders send may interleave.
  for (TMachine* machine : {&Host, &Clients[1], &Clients[2]}) {
    std::vector<std::vector<std::uint8_t>> fromFirst;
    for (const auto& [sender, bytes] : machine->Messages) {
      if (sender == IdOf(Clients[0])) fromFirst.push_back(bytes);
    }
    ASSERT_EQ(fromFirst.size(), 20u);
    for (int round = 0; round < 20; ++round) {
      EXPECT_TRUE(fromFirst[round] == Numbered(round, sizes[round % sizes.size()])) << round;
    }
  }
  EXPECT_THAT(Clients[0].Messages, IsEmpty()) << "a message to all others comes not back to its sender";
  EXPECT_EQ(Host.Messages.size(), 20u) << "the host saw a message that was not its own";
  EXPECT_THAT(Clients[2].Messages, ::testing::Contains(std::pair(IdOf(Clients[1]), secret)));
  EXPECT_THAT(Clients[1].Messages, ::testing::Contains(std::pair(IdOf(Host), order)));
}

TEST_F(FourMachines, SendsAreRefusedOutsideTheirBounds) {
  const std::vector<std::uint8_t> bytes(TDXPlay::MaxMessageSize + 1);
  for (const std::size_t size : {std::size_t{0}, std::size_t{3}, bytes.size()}) {
    EXPECT_THROW(Clients[0].Play->SendMessage(0, bytes.data(), size), EDXPlayError) << size;
    EXPECT_THROW(Host.Play->SendMessage(0, bytes.data(), size), EDXPlayError) << size;
  }
  EXPECT_FALSE(Clients[0].Play->SendMessage(12345, bytes.data(), 4)) << "an unknown player";
  ASSERT_TRUE(Clients[0].Play->SendMessage(IdOf(Clients[0]), bytes.data(), 4)) << "oneself";
  ASSERT_TRUE(PumpUntil(All(), [&] { return Clients[0].Messages.size() == 1; }));
  EXPECT_EQ(Clients[0].Messages[0].first, IdOf(Clients[0]));
}

TEST_F(FourMachines, AFifthPlayerIsRefusedAndThePlayersStay) {
  TMachine fifth;
  for (const TDXPlaySession& listed : fifth.Play->EnumSessions()) {
    EXPECT_NE(listed.Name, Name) << "a full session is not offered";
  }
  try {
    fifth.Play->JoinSession(Session, "Fifth");
    ADD_FAILURE() << "a fifth player joined";
  } catch (const EDXPlayError& error) {
    EXPECT_EQ(error.what(), "Session '" + Name + "' cannot be opened");
  }
  EXPECT_FALSE(fifth.Play->Opened());
  PumpUntil(
      All(), [] { return false; }, 300);
  EXPECT_EQ(Host.Play->PlayerCount(), 4);
  EXPECT_THAT(Host.Events, ElementsAre("add Client1", "add Client2", "add Client3"));
}

TEST_F(FourMachines, LeavingPlayersAndAClosingHostAreDeletedNotLost) {
  const TDPID second = IdOf(Clients[1]);
  const std::vector<std::uint8_t> bytes(4);
  bool sentToLeaver = true;
  Host.Play->OnDeletePlayer = [&](TDXPlayPlayer& player) {
    Host.Events.push_back("delete " + player.Name);
    sentToLeaver = Host.Play->SendMessage(player.ID, bytes.data(), bytes.size());
  };
  Clients[1].Play->Close();
  EXPECT_FALSE(Clients[1].Play->Opened());
  EXPECT_EQ(Clients[1].Play->PlayerCount(), 0);
  ASSERT_TRUE(
      PumpUntil(All(), [&] { return Host.Play->PlayerCount() == 3 && Clients[2].Play->PlayerCount() == 3; }));
  EXPECT_EQ(Host.Events.back(), "delete Client2");
  EXPECT_EQ(Clients[0].Events.back(), "delete Client2");
  EXPECT_EQ(Host.Play->FindPlayer(second), nullptr);
  EXPECT_FALSE(sentToLeaver) << "the host has no way to it any more";
  EXPECT_FALSE(Clients[0].Play->SendMessage(second, bytes.data(), bytes.size()));

  Host.Play->Close();
  ASSERT_TRUE(PumpUntil(
      All(), [&] { return Clients[0].Play->PlayerCount() == 2 && Clients[2].Play->PlayerCount() == 2; }));
  PumpUntil(
      All(), [] { return false; }, 500);
  for (TMachine* client : {&Clients[0], &Clients[2]}) {
    EXPECT_EQ(client->Events.back(), "delete Host");
    EXPECT_THAT(client->Events, ::testing::Not(::testing::Contains("lost")));
    EXPECT_FALSE(client->Play->SendMessage(0, bytes.data(), bytes.size()));
    EXPECT_TRUE(client->Play->Opened()) << "the window decides when to leave";
  }
}

// The host's rule sees the true sender and decides what clients pass to each other; the host itself gets
// what is meant for it whatever the rule says.
TEST_F(FourMachines, TheHostsRuleDecidesWhatClientsPassEachOther) {
  std::vector<TDPID> asked;
  Host.Play->MayRelay = [&](TDPID from, const std::uint8_t* data, std::size_t) {
    asked.push_back(from);
    return data[0] == 99;
  };
  const auto kept = Numbered(8, 6);
  const auto passed = Numbered(99, 6);
  for (const TDPID to : {TDPID{0}, IdOf(Clients[1]), IdOf(Host)}) {
    for (const auto* bytes : {&kept, &passed}) Clients[0].Play->SendMessage(to, bytes->data(), bytes->size());
  }
  ASSERT_TRUE(PumpUntil(All(), [&] { return Host.Messages.size() == 4 && Clients[1].Messages.size() == 2; }));
  PumpUntil(
      All(), [] { return false; }, 200);
  const auto from = [&](const std::vector<std::uint8_t>& bytes) {
    return std::pair(IdOf(Clients[0]), bytes);
  };
  EXPECT_THAT(Host.Messages, ElementsAre(from(kept), from(passed), from(kept), from(passed)));
  EXPECT_THAT(Clients[1].Messages, ElementsAre(from(passed), from(passed)));
  EXPECT_THAT(Clients[2].Messages, ElementsAre(from(passed)));
  EXPECT_THAT(asked, ::testing::Each(IdOf(Clients[0])));
  EXPECT_EQ(asked.size(), 4u) << "what goes to the host alone is not asked about";
}

// A dropped client gets what it was sent before, then loses its connection; the others see it leave, its
// seat is free, and nothing it sends reaches anyone.
TEST_F(FourMachines, ADroppedClientHearsItsLastWordThenLosesItsSeat) {
  TMachine& dropped = Clients[2];
  const TDPID id = IdOf(dropped);
  const auto told = Numbered(5, 3000);
  ASSERT_TRUE(Host.Play->SendMessage(id, told.data(), told.size()));
  EXPECT_TRUE(Host.Play->DropPlayer(id));
  EXPECT_FALSE(Host.Play->DropPlayer(id)) << "once";
  EXPECT_FALSE(Clients[0].Play->DropPlayer(IdOf(Clients[1]))) << "the host's alone";
  const auto late = Numbered(6, 4);
  dropped.Play->SendMessage(0, late.data(), late.size());
  EXPECT_FALSE(Host.Play->SendMessage(id, late.data(), late.size()));
  ASSERT_TRUE(PumpUntil(All(), [&] {
    return !dropped.Events.empty() && dropped.Events.back() == "lost" && Clients[1].Play->PlayerCount() == 3;
  }));
  EXPECT_THAT(dropped.Messages, ElementsAre(std::pair(IdOf(Host), told)));
  EXPECT_THAT(dropped.Events, ElementsAre("lost"));
  for (TMachine* machine : {&Host, &Clients[0], &Clients[1]}) {
    EXPECT_EQ(machine->Events.back(), "delete Client3");
    EXPECT_THAT(machine->Messages, IsEmpty());
  }
  TMachine next;
  next.Play->JoinSession(Session, "Next");
  ASSERT_TRUE(
      PumpUntil({&Host, &Clients[0], &Clients[1], &next}, [&] { return Host.Play->PlayerCount() == 4; }));
  EXPECT_EQ(Host.Events.back(), "add Next");
}

// The handler of one message runs a modal loop for longer than a silent peer may last; the connection
// must hold, and the messages sent meanwhile wait and come one at a time afterwards.
TEST_F(FourMachines, AModalLoopInAHandlerKeepsTheConnectionAndHoldsLaterEvents) {
  int depth = 0;
  int deepest = 0;
  TMachine& client = Clients[0];
  client.Play->OnMessage = [&](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
    deepest = std::max(deepest, ++depth);
    client.Messages.emplace_back(from.ID, std::vector<std::uint8_t>(data, data + size));
    if (client.Messages.size() == 1) {
      QEventLoop loop;
      QTimer sender;
      int sent = 1;
      sender.callOnTimeout([&] {
        const auto bytes = Numbered(sent++, 16);
        Host.Play->SendMessage(IdOf(client), bytes.data(), bytes.size());
      });
      sender.start(500);
      QTimer::singleShot(10000, &loop, &QEventLoop::quit);
      loop.exec();
    }
    --depth;
  };
  const auto first = Numbered(0, 16);
  Host.Play->SendMessage(IdOf(client), first.data(), first.size());
  ASSERT_TRUE(PumpUntil(
      All(), [&] { return client.Messages.size() >= 15; }, 3000));
  EXPECT_EQ(deepest, 1);
  for (std::size_t index = 0; index < client.Messages.size(); ++index) {
    EXPECT_EQ(client.Messages[index].second, Numbered(static_cast<int>(index), 16));
  }
  EXPECT_EQ(Host.Play->PlayerCount(), 4);
  EXPECT_THAT(client.Events, ::testing::Not(::testing::Contains("lost")));
}

// The programs never pump: the event loop alone keeps the session going and brings its events.
TEST_F(FourMachines, TheEventLoopAloneCarriesMessagesAndDepartures) {
  const auto bytes = Numbered(7, 100);
  ASSERT_TRUE(Clients[2].Play->SendMessage(0, bytes.data(), bytes.size()));
  Clients[0].Play->Close();
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 5000 && (Clients[1].Messages.empty() || Clients[1].Play->PlayerCount() != 3)) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_THAT(Clients[1].Messages, ElementsAre(std::pair(IdOf(Clients[2]), bytes)));
  EXPECT_EQ(Clients[1].Events.back(), "delete Client1");
  EXPECT_EQ(Host.Messages.size(), 1u);
}

TEST_F(FourMachines, AHandlerMayCloseTheSessionFromTheEventLoop) {
  int calls = 0;
  Clients[0].Play->OnMessage = [&](TDXPlayPlayer&, const std::uint8_t*, std::size_t) {
    ++calls;
    Clients[0].Play->Close();
  };
  const auto bytes = Numbered(1, 8);
  for (int round = 0; round < 3; ++round) Host.Play->SendMessage(0, bytes.data(), bytes.size());
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 3000 && Host.Play->PlayerCount() == 4) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  EXPECT_EQ(calls, 1) << "what came after the close is dropped";
  EXPECT_FALSE(Clients[0].Play->Opened());
  EXPECT_EQ(Host.Play->PlayerCount(), 3);
}

TEST(Session, IsListedWithItsPlayersWithoutJoining) {
  TMachine host;
  TMachine client;
  TMachine searcher;
  const std::string name = UniqueName("游戏");
  host.Play->CreateSession(name, "Alice");
  client.Play->JoinSession(FindSession(*searcher.Play, name), "Bob");
  ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return host.Play->PlayerCount() == 2; }));

  const TDXPlaySession session = FindSession(*searcher.Play, name);
  EXPECT_EQ(session.PlayerCount, 2);
  EXPECT_EQ(session.MaxPlayers, 4);
  EXPECT_THAT(searcher.Play->EnumPlayers(session), ElementsAre("Alice", "Bob"));
  PumpUntil(
      {&host, &client}, [] { return false; }, 200);
  EXPECT_EQ(host.Play->PlayerCount(), 2);
  EXPECT_THAT(host.Events, ElementsAre("add Bob"));
  EXPECT_FALSE(searcher.Play->Opened());

  // A name longer than a listing carries is cut alike everywhere.
  TMachine longHost;
  const std::string longName = UniqueName("long") + std::string(300, 'x') + "长";
  longHost.Play->CreateSession(longName, "Alice");
  EXPECT_EQ(longHost.Play->SessionName(), longName.substr(0, 255));
  EXPECT_EQ(FindSession(*searcher.Play, longName.substr(0, 255)).PlayerCount, 1);

  TDXPlaySession stale = session;
  stale.Instance ^= 1;
  EXPECT_THAT(searcher.Play->EnumPlayers(stale), IsEmpty());
  EXPECT_THROW(searcher.Play->JoinSession(stale, "Carol"), EDXPlayError)
      << "another session on the same port";
}

// Between the wizard and the game window nobody listens yet: a newcomer's arrival and the host's greeting
// must wait for the window, not vanish.
TEST(Session, EventsWaitUntilTheGameAttachesItsHandlers) {
  TMachine host;
  TMachine client;
  const auto detach = [](TDXPlay& play) {
    play.OnMessage = nullptr;
    play.OnAddPlayer = nullptr;
    play.OnDeletePlayer = nullptr;
    play.OnSessionLost = nullptr;
  };
  const auto attach = [](TMachine& machine) {
    machine.Play->OnAddPlayer = [&machine](TDXPlayPlayer& p) { machine.Events.push_back("add " + p.Name); };
    machine.Play->OnMessage = [&machine](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
      machine.Messages.emplace_back(from.ID, std::vector<std::uint8_t>(data, data + size));
    };
  };
  detach(*host.Play);
  detach(*client.Play);
  const std::string name = UniqueName("waiting");
  host.Play->CreateSession(name, "Host");
  client.Play->JoinSession(FindSession(*client.Play, name), "Late");
  PumpUntil(
      {&host, &client}, [] { return false; }, 300);
  const auto greeting = Numbered(1, 10);
  ASSERT_TRUE(host.Play->SendMessage(0, greeting.data(), greeting.size()));
  PumpUntil(
      {&host, &client}, [] { return false; }, 300);
  EXPECT_EQ(host.Play->PlayerCount(), 1) << "the newcomer is listed once the game hears of it";

  attach(host);
  attach(client);
  ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return !host.Events.empty() && !client.Messages.empty(); }));
  EXPECT_THAT(host.Events, ElementsAre("add Late"));
  EXPECT_THAT(client.Messages, ElementsAre(std::pair(TDPID{1}, greeting)));
  EXPECT_EQ(host.Play->PlayerCount(), 2);
}

TEST(Session, OtherProgramsSessionsAreNeitherListedNorJoined) {
  TDXPlayGuid other = TestApplication;
  other[0] ^= 0xFF;
  TMachine host(other);
  TMachine searcher;
  const std::string name = UniqueName("other");
  host.Play->CreateSession(name, "Alice");
  for (const TDXPlaySession& session : searcher.Play->EnumSessions()) EXPECT_NE(session.Name, name);
  TMachine twin(other);
  TDXPlaySession session = FindSession(*twin.Play, name);
  EXPECT_THROW(searcher.Play->JoinSession(session, "Bob"), EDXPlayError);
  EXPECT_EQ(host.Play->PlayerCount(), 1);
}

TEST(Session, PlayerNamesArePrintableAsciiUpToFifteen) {
  struct TCase {
    std::string Name;
    bool Valid;
  };
  const std::vector<TCase> cases = {{"A", true},          {"Fifteen chars!!", true},   {"~ space ok", true},
                                    {"", false},          {"Sixteen chars!!!", false}, {"名字", false},
                                    {"tab\there", false}, {"del\x7f", false},          {"bell\x07", false}};
  TMachine host;
  const std::string name = UniqueName("names");
  host.Play->CreateSession(name, "Host");
  TMachine joiner;
  const TDXPlaySession session = FindSession(*joiner.Play, name);
  for (const TCase& test : cases) {
    EXPECT_EQ(TDXPlay::ValidPlayerName(test.Name), test.Valid) << test.Name;
    if (test.Valid) continue;
    TMachine creator;
    EXPECT_THROW(creator.Play->CreateSession("x", test.Name), EDXPlayError) << test.Name;
    EXPECT_THROW(joiner.Play->JoinSession(session, test.Name), EDXPlayError) << test.Name;
  }
  EXPECT_EQ(host.Play->PlayerCount(), 1);
}

// What a modified program might send: the host must check it, not trust the client's own checks.
class RawPeer {
 public:
  explicit RawPeer(const TDXPlaySession& session) {
    FHost = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port =
        static_cast<enet_uint16>(std::stoi(session.Address.substr(session.Address.rfind(':') + 1)));
    FPeer = enet_host_connect(FHost, &address, 1, session::ConnectMagic);
  }
  ~RawPeer() { enet_host_destroy(FHost); }

  void Send(const TBytes& bytes) {
    enet_peer_send(FPeer, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(FHost);
  }
  // Services while pumping the others; collects what arrives.
  void Pump(std::vector<TMachine*> machines, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
      ENetEvent event;
      while (enet_host_service(FHost, &event, 1) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT) Connected = true;
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) Disconnected = true;
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          Received.push_back(session::ParsePacket({event.packet->data, event.packet->dataLength}));
          enet_packet_destroy(event.packet);
        }
      }
      for (TMachine* machine : machines) machine->Play->Pump(0);
    }
  }

  bool Connected = false;
  bool Disconnected = false;
  std::vector<std::optional<session::TPacket>> Received;

 private:
  ENetHost* FHost;
  ENetPeer* FPeer;
};

TEST(Session, TheHostChecksWhatAModifiedClientSends) {
  TMachine host;
  TMachine client;
  const std::string name = UniqueName("raw");
  host.Play->CreateSession(name, "Host");
  const TDXPlaySession session = FindSession(*client.Play, name);
  client.Play->JoinSession(session, "Fair");
  ASSERT_TRUE(PumpUntil({&host, &client}, [&] { return host.Play->PlayerCount() == 2; }));

  RawPeer liar(session);
  liar.Pump({&host, &client}, 300);
  ASSERT_TRUE(liar.Connected);
  liar.Send(session::BuildHello(TestApplication, session.Instance, "名字"));
  liar.Pump({&host, &client}, 500);
  ASSERT_FALSE(liar.Received.empty());
  ASSERT_TRUE(liar.Received[0].has_value());
  EXPECT_EQ(liar.Received[0]->Kind, session::TPacketKind::Refuse);
  EXPECT_EQ(liar.Received[0]->Refusal, session::TRefusal::BadName);
  EXPECT_TRUE(liar.Disconnected);

  // Admitted, it sends what it may not: a packet that claims to be the host's, one over the size limit
  // and one that names a wrong target; then a fair one to everybody.
  RawPeer cheat(session);
  cheat.Pump({&host, &client}, 300);
  cheat.Send(session::BuildHello(TestApplication, session.Instance, "Cheat"));
  cheat.Pump({&host, &client}, 300);
  ASSERT_EQ(host.Play->PlayerCount(), 3);
  const TDPID cheatID = host.Play->Player(2).ID;
  TBytes welcome = session::BuildWelcome(1, "fake", {{1, "Host"}});
  cheat.Send(welcome);
  TBytes huge = session::BuildData(0, std::vector<std::uint8_t>(TDXPlay::MaxMessageSize).data(),
                                   TDXPlay::MaxMessageSize);
  huge.push_back(0);
  cheat.Send(huge);
  const std::vector<std::uint8_t> fair = {1, 2, 3, 4};
  cheat.Send(session::BuildData(777, fair.data(), fair.size()));
  cheat.Send(session::BuildData(0, fair.data(), fair.size()));
  cheat.Pump({&host, &client}, 500);
  ASSERT_EQ(host.Messages.size(), 1u);
  EXPECT_EQ(host.Messages[0], std::pair(cheatID, fair));
  ASSERT_EQ(client.Messages.size(), 1u);
  EXPECT_EQ(client.Messages[0], std::pair(cheatID, fair));
  EXPECT_EQ(client.Play->PlayerCount(), 3);
}

TEST(Session, AClientThatFallsSilentIsDeletedWithinBounds) {
  TMachine host;
  TMachine searcher;
  const std::string name = UniqueName("silent");
  host.Play->CreateSession(name, "Host");
  const TDXPlaySession session = FindSession(*searcher.Play, name);
  RawPeer mute(session);
  mute.Pump({&host}, 300);
  mute.Send(session::BuildHello(TestApplication, session.Instance, "Mute"));
  mute.Pump({&host}, 300);
  ASSERT_EQ(host.Play->PlayerCount(), 2);
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(PumpUntil(
      {&host}, [&] { return host.Play->PlayerCount() == 1; }, 15000));
  EXPECT_LT(clock.elapsed(), 11000);
  EXPECT_THAT(host.Events, ElementsAre("add Mute", "delete Mute"));
}

TEST(Session, APortInUseOrADeadAddressGivesTheError) {
  // Every port of a one-port range taken by somebody else.
  TMachine squatter(TestApplication, {26090, 1});
  squatter.Play->CreateSession(UniqueName("squat"), "Squatter");
  TMachine host(TestApplication, {26090, 1});
  EXPECT_THROW(host.Play->CreateSession("later", "Host"), EDXPlayError);
  EXPECT_FALSE(host.Play->Opened());

  TMachine joiner;
  QElapsedTimer clock;
  clock.start();
  EXPECT_THROW(joiner.Play->JoinSession({"dead", "127.0.0.1:26091", 1, 1, 4}, "Joiner"), EDXPlayError);
  EXPECT_LT(clock.elapsed(), 4000);
  EXPECT_THROW(joiner.Play->JoinSession({"bad", "nowhere", 1, 1, 4}, "Joiner"), EDXPlayError);
}

TEST(Session, SeveralSessionsRunOnOneMachine) {
  TMachine first;
  TMachine second;
  TMachine searcher;
  first.Play->CreateSession(UniqueName("one"), "A");
  second.Play->CreateSession(UniqueName("two"), "B");
  const TDXPlaySession one = FindSession(*searcher.Play, UniqueName("one"));
  const TDXPlaySession two = FindSession(*searcher.Play, UniqueName("two"));
  EXPECT_NE(one.Address, two.Address);
  searcher.Play->JoinSession(two, "C");
  ASSERT_TRUE(PumpUntil({&first, &second, &searcher}, [&] { return second.Play->PlayerCount() == 2; }));
  EXPECT_EQ(first.Play->PlayerCount(), 1);
}

TEST(Session, TheAddressQuestionCancelledIsTheUsersCancel) {
  TMachine searcher;
  searcher.Play->AskHostAddress = [](const std::string&) { return std::nullopt; };
  EXPECT_THROW(searcher.Play->EnumSessions(), EDXPlayCancel);
  EXPECT_THROW(searcher.Play->SetProviderName("no such"), EDXPlayError);
  EXPECT_EQ(searcher.Play->ProviderName(), searcher.Play->Providers()[1]);
}

TEST(Session, OpeningWithoutASessionFromTheWizardAborts) {
  TMachine machine;
  EXPECT_THROW(machine.Play->Open(), EAbort);
  machine.Play->Wizard = [](TDXPlay&) { return false; };
  EXPECT_THROW(machine.Play->Open(), EAbort);
  const std::string name = UniqueName("wizard");
  machine.Play->Wizard = [&](TDXPlay& play) {
    play.CreateSession(name, "Host");
    return true;
  };
  machine.Play->Open();
  EXPECT_TRUE(machine.Play->IsHost());
  EXPECT_THROW(machine.Play->OpenByNames(true, "", "Host"), EDXPlayError);
  EXPECT_FALSE(machine.Play->Opened()) << "opening again closes first";
  machine.Play->OpenByNames(true, name, "Host");
  TMachine joiner;
  joiner.Play->OpenByNames(false, name, "Joiner");
  EXPECT_FALSE(joiner.Play->IsHost());
  EXPECT_TRUE(PumpUntil({&machine, &joiner}, [&] { return machine.Play->PlayerCount() == 2; }));
}

// A host that runs in another process until it is killed; started by the test below.
TEST(SessionHelper, DISABLED_HostUntilKilled) {
  TMachine host;
  host.Play->CreateSession(qEnvironmentVariable("TARNVIK_SESSION_NAME").toStdString(), "Doomed");
  std::printf("ready\n");
  std::fflush(stdout);
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000) host.Play->Pump(10);
}

TEST(Session, AKilledHostIsNoticedAsTheSessionLost) {
  const std::string name = UniqueName("doomed");
  QProcess helper;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("TARNVIK_SESSION_NAME", QString::fromStdString(name));
  helper.setProcessEnvironment(environment);
  helper.start(QCoreApplication::applicationFilePath(),
               {"--gtest_also_run_disabled_tests", "--gtest_filter=SessionHelper.DISABLED_HostUntilKilled"});
  ASSERT_TRUE(helper.waitForStarted(10000));
  while (!helper.readAllStandardOutput().contains("ready")) ASSERT_TRUE(helper.waitForReadyRead(20000));

  TMachine client;
  client.Play->JoinSession(FindSession(*client.Play, name), "Survivor");
  ASSERT_EQ(client.Play->PlayerCount(), 2);
  helper.kill();
  helper.waitForFinished(5000);
  QElapsedTimer clock;
  clock.start();
  ASSERT_TRUE(PumpUntil(
      {&client}, [&] { return !client.Events.empty(); }, 15000));
  EXPECT_THAT(client.Events, ElementsAre("lost"));
  EXPECT_LT(clock.elapsed(), 11000);
  EXPECT_EQ(client.Play->PlayerCount(), 2) << "the window still shows who played";
}

}  // namespace
}  // namespace tarnvik::testing_session
