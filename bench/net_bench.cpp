// The host's periodic send, built as a hosted game builds it, from the heavy battle's world.
#include <benchmark/benchmark.h>

#include "game/storage/options.h"
#include "heavy_battle.h"
#include "net/host_side.h"

namespace tarnvik {
namespace {

// The host and one client; what is sent is only counted.
class TCountingSession : public TNetSession {
 public:
  TCountingSession() {
    FPlayers[0] = {.ID = 1, .Name = "Host"};
    FPlayers[1] = {.ID = 2, .Name = "Guest", .RemotePlayer = true};
  }

  void Send(TDPID /*toID*/, TByteSpan message) override { Bytes += static_cast<double>(message.size()); }
  int PlayerCount() const override { return static_cast<int>(FPlayers.size()); }
  TDXPlayPlayer& Player(int index) const override { return FPlayers.at(static_cast<std::size_t>(index)); }
  TDXPlayPlayer* FindPlayer(TDPID id) const override {
    for (TDXPlayPlayer& player : FPlayers) {
      if (player.ID == id) return &player;
    }
    return nullptr;
  }
  TDXPlayPlayer* LocalPlayer() const override { return &FPlayers[0]; }
  void SetRelayRule(TRelayRule /*rule*/) override {}
  void DropPlayer(TDPID /*id*/) override {}
  TDXPlayPlayer& Guest() const { return FPlayers[1]; }

  double Bytes = 0;

 private:
  mutable std::array<TDXPlayPlayer, 2> FPlayers;
};

// What the host's side asks of the game, over the battle's world.
class TBattleNetGame : public TNetGame {
 public:
  explicit TBattleNetGame(TWorld& world) : FWorld(world) {}

  TWorld& GameWorld() override { return FWorld; }
  bool FireButton(int /*player*/) override { return false; }
  std::string StageInPictureName() const override { return {}; }
  std::string BackgroundPictureName() const override { return {}; }
  bool BackgroundTileH() const override { return false; }
  bool BackgroundTileV() const override { return false; }
  void SetStageInPicture(const std::string& /*name*/) override {}
  void SetBackground(const std::string& /*name*/, TColor /*color*/) override {}
  void PrepareForHostMessage() override {}
  void DrawPendingPicture() override {}
  bool DrawingHeld() const override { return false; }
  void Present() override {}
  void CloseOptionDialog() override {}
  void ShowGameOverBox(const std::string& /*text*/) override {}
  void CloseWindow() override {}
  void RefreshPlayers() override {}

 private:
  TWorld& FWorld;
};

// Two steps of 20 ms are more than the send interval at the default network speed, so each send carries what
// two steps changed, and the client acknowledged the last frame before each.
void HostSend(benchmark::State& state) {
  constexpr int StepsPerSend = 2;
  THeavyBattle battle;
  TCountingSession session;
  TBattleNetGame game(battle.World);
  THostSide host(session, game);
  host.NetworkSpeed = TOptionData{}.NetworkSpeed;
  const TBytes acknowledgement{mkFrame, 0, 0, 0};
  for ([[maybe_unused]] auto iteration : state) {
    state.PauseTiming();
    for (int step = 0; step < StepsPerSend; ++step) {
      battle.TopUp();
      battle.PlayStep();
      battle.DrawFrame();
    }
    battle.Sounds.Played.clear();
    host.Receive(session.Guest(), acknowledgement);
    state.ResumeTiming();

    host.FrameDrawn(StepsPerSend * TTestWorld::StepTime);
  }
  const auto sends = static_cast<double>(state.iterations());
  state.counters["bytes"] = session.Bytes / sends;
}
// The same five minutes of game time as the heavy battle.
BENCHMARK(HostSend)->Iterations(7500);

}  // namespace
}  // namespace tarnvik
