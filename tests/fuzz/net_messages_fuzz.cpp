// The game's messages as any player of a session may send them: a run of messages goes to a client as if its
// host had sent them and to the host as if a client had, and both act on what they accept, over worlds with
// the real pictures and a surface to draw on. Nothing may break or reach outside a table or a map. Each one
// also reaches the client from another client first, which may change nothing but through chat.
//
// An input is a run of messages, each its length and then that many bytes (the last one may be cut). The
// length is a byte, or 255 and a 16-bit length after it, so that the whole map fits too.
#include <memory>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "game/game.h"
#include "net/client_side.h"
#include "net/host_side.h"
#include "platform/graphics/surface.h"

namespace {

using namespace tarnvik;

constexpr TDPID HostID = 1;
constexpr TDPID ClientID = 2;
constexpr TDPID OtherID = 3;
constexpr std::uint8_t LongLength = 255;

// Three players, the host first; what is sent is only checked.
class TFuzzSession : public TNetSession {
 public:
  explicit TFuzzSession(TDPID self) : FSelf(self) {
    for (const TDPID id : {HostID, ClientID, OtherID}) {
      FPlayers.push_back(std::make_unique<TDXPlayPlayer>(
          TDXPlayPlayer{.ID = id, .Name = id == HostID ? "Host" : "Ann", .RemotePlayer = id != self}));
    }
  }

  void Send(TDPID, TByteSpan message) override { FUZZ_CHECK(message.size() <= TDXPlay::MaxMessageSize); }
  int PlayerCount() const override { return static_cast<int>(FPlayers.size()); }
  TDXPlayPlayer& Player(int index) const override { return *FPlayers.at(static_cast<std::size_t>(index)); }
  TDXPlayPlayer* FindPlayer(TDPID id) const override {
    for (const auto& player : FPlayers) {
      if (player->ID == id) return player.get();
    }
    return nullptr;
  }
  TDXPlayPlayer* LocalPlayer() const override { return FindPlayer(FSelf); }
  void SetRelayRule(TRelayRule) override {}
  void DropPlayer(TDPID) override {}

 private:
  TDPID FSelf;
  std::vector<std::unique_ptr<TDXPlayPlayer>> FPlayers;
};

// A world that answers what the network side asks and lets a player in at any press of fire.
class TFuzzNetGame : public TNetGame {
 public:
  TFuzzNetGame(TDXImageList& images, bool client) : World(images, {.Seed = 1, .FireLayers = client}) {
    World.Engine.SetSurface(&Surface);
    for (int player = 1; player <= 2; ++player) World.GameState.SetInput(player, &Inputs.at(player - 1));
  }

  TWorld& GameWorld() override { return World; }
  bool FireButton(int player) override {
    const TInputStates states = Inputs.at(static_cast<std::size_t>(player - 1)).States;
    return states.Has(TInputState::Button1) || states.Has(TInputState::Button2);
  }
  std::string StageInPictureName() const override { return StageIn; }
  std::string BackgroundPictureName() const override { return Background; }
  bool BackgroundTileH() const override { return false; }
  bool BackgroundTileV() const override { return false; }
  void SetStageInPicture(const std::string& name) override { StageIn = name; }
  void SetBackground(const std::string& name, TColor color) override {
    Background = name;
    World.GroundMap.SetBackColor(color);
  }
  void PrepareForHostMessage() override {}
  void DrawPendingPicture() override {}
  bool DrawingHeld() const override { return false; }
  void Present() override {}
  void CloseOptionDialog() override {}
  void ShowGameOverBox(const std::string&) override {}
  void CloseWindow() override {}
  void RefreshPlayers() override {}

  TDirectDrawSurface Surface{ScreenWidth, ScreenHeight};
  TWorld World;
  std::array<TDXInput, 2> Inputs;
  std::string StageIn;
  std::string Background;
};

// What another client's message could have changed, had the client taken it.
std::string Held(TClientSide& client) {
  const TMsgClient& messages = client.MsgClient();
  return std::to_string(messages.LastKind()) + " " + std::to_string(messages.FrameTime()) + " " +
         std::to_string(messages.FGSprites().Count()) + " " + std::to_string(messages.BGSprites().Count()) +
         " " + std::to_string(messages.MapChanges().Count()) + " " +
         std::to_string(messages.Sounds().Count()) + " " + messages.StageInName() + " " +
         messages.BackgroundName() + " " + std::to_string(client.StepCount()) + " " +
         std::to_string(client.SessionOver()) + " " + std::to_string(client.HostPlayer().value_or(0));
}

void CheckClient(TClientSide& client) {
  const TMsgClient& messages = client.MsgClient();
  FUZZ_CHECK(messages.BGSprites().Count() <= ListCapacity && messages.FGSprites().Count() <= ListCapacity);
  FUZZ_CHECK(messages.MapChanges().Count() <= ListCapacity && messages.Sounds().Count() <= ListCapacity);
  FUZZ_CHECK(messages.RequestCount() <= ListCapacity);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static TDXImageList images = LoadBuiltInImages();
  TFuzzNetGame hostGame(images, false);
  TFuzzNetGame clientGame(images, true);
  TFuzzSession hostSession(HostID);
  TFuzzSession clientSession(ClientID);
  THostSide host(hostSession, hostGame);
  host.OnChat = [](const TDXPlayPlayer&, const std::string&, TColor) {};
  auto client = std::make_unique<TClientSide>(clientSession, clientGame);
  client->OnChat = [](const TDXPlayPlayer&, const std::string&, TColor) {};

  TDXPlayPlayer& fromHost = *clientSession.FindPlayer(HostID);
  TDXPlayPlayer& fromOther = *clientSession.FindPlayer(OtherID);
  TDXPlayPlayer& fromClient = *hostSession.FindPlayer(ClientID);
  host.PlayerJoined(fromClient);
  std::size_t at = 0;
  for (int message = 0; at < size; ++message) {
    std::size_t wanted = data[at++];
    if (wanted == LongLength && size - at >= 2) {
      wanted = data[at] | std::size_t{data[at + 1]} << 8;
      at += 2;
    }
    const std::size_t length = std::min(wanted, size - at);
    const TByteSpan bytes(data + at, length);
    at += length;
    if (length == 0 || bytes[0] != mkChat) {
      const std::string held = Held(*client);
      client->Receive(fromOther, bytes);
      FUZZ_CHECK(Held(*client) == held);
    }
    client->Receive(fromHost, bytes);
    CheckClient(*client);
    // A refused version or a kick ends that window's game; the next window starts afresh.
    if (client->SessionOver()) client = std::make_unique<TClientSide>(clientSession, clientGame);
    host.Receive(fromClient, bytes);
    if (message % 4 == 3) host.FrameDrawn(30);
  }
  return 0;
}
