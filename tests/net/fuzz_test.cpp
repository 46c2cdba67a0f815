#include <gmock/gmock.h>

#include "base/random.h"
#include "net/client_side.h"
#include "net/host_side.h"
#include "net/test_game.h"
#include "net/test_session.h"

namespace tarnvik {
namespace {

// Random and mutated messages into both sides, and into what acts on them: nothing may crash or read
// outside a table.
TEST(NetFuzz, NeitherSideBreaksOnAnyBytes) {
  TTestNetwork network;
  TTestSession& hostSession = network.Join("Host");
  TTestSession& clientSession = network.Join("Ann");
  TTestGame hostGame;
  TTestGame clientGame(true);
  THostSide host(hostSession, hostGame);
  auto client = std::make_unique<TClientSide>(clientSession, clientGame);
  host.OnChat = [](const TDXPlayPlayer&, const std::string&, TColor) {};
  int restarts = 0;
  host.PlayerJoined(*hostSession.FindPlayer(2));
  // Real messages to mutate.
  std::vector<TBytes> seeds;
  for (const auto& [to, bytes] : hostSession.Sent) seeds.push_back(bytes);
  seeds.push_back({8, 1, 1, 0, 1, 2, 3, 0x80, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
  seeds.push_back({7, 1, 1, 1, 200, 200, 7, 250, 3, 0xFF, 255, 255, 255});
  seeds.push_back({9, 2, 0xFF, 0xFF, 30, 0});
  seeds.push_back({11, 2, 0xFF, 0xFF, 0xE8, 0x07});

  TDXPlayPlayer& fromHost = *clientSession.FindPlayer(1);
  TDXPlayPlayer& fromClient = *hostSession.FindPlayer(2);
  TRandom random(42);
  for (int round = 0; round < 20000; ++round) {
    TBytes data;
    if (random(3) == 0) {
      data.resize(static_cast<std::size_t>(random(64)));
      for (std::uint8_t& byte : data) byte = static_cast<std::uint8_t>(random(256));
      if (!data.empty() && random(2) == 0) {
        static constexpr std::uint8_t Kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 99};
        data[0] = Kinds[random(14)];
      }
    } else {
      data = seeds[static_cast<std::size_t>(random(static_cast<int>(seeds.size())))];
      for (int flips = random(4); flips >= 0 && !data.empty(); --flips) {
        data[static_cast<std::size_t>(random(static_cast<int>(data.size())))] =
            static_cast<std::uint8_t>(random(256));
      }
      if (random(4) == 0) data.resize(static_cast<std::size_t>(random(static_cast<int>(data.size()) + 1)));
    }
    client->Receive(fromHost, data);
    if (client->SessionOver()) {
      // A refused version or a kick ends the game; a fresh window goes on with the fuzzing.
      client.reset();
      client = std::make_unique<TClientSide>(clientSession, clientGame);
      client->Receive(fromHost, seeds[0]);
      ++restarts;
    }
    host.Receive(fromClient, data);
    if (round % 50 == 0) {
      host.FrameDrawn(21);
      for (auto& machine : network.Machines) machine->Inbox.clear();
    }
  }
  EXPECT_GT(restarts, 0) << "the mutations reached the version check";
}

}  // namespace
}  // namespace tarnvik
