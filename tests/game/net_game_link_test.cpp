#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QWidget>

#include <filesystem>

#include "base/text.h"
#include "game/game.h"
#include "game/net_game_link.h"
#include "game/storage/save_file.h"
#include "game/windows/user.h"
#include "platform/graphics/surface.h"
#include "world/map/tiles.h"

namespace tarnvik {
namespace {

struct TQuietShell : TGameShell {
  void Flip(std::span<const TRect>) override { ++Flips; }
  int FrameRate() const override { return 0; }
  void Sleep(std::chrono::milliseconds) override {}
  std::uint64_t NewSeed() override { return 7; }
  void ShowError(const std::exception_ptr& error) override { std::rethrow_exception(error); }
  std::string AskName(int, const std::string& current) override { return current; }
  int Flips = 0;
};

const TDXPlayGuid Application = {0x4C, 0x69, 0x6E, 0x6B, 0x54, 0x65, 0x73, 0x74,
                                 0x47, 0x61, 0x6D, 0x65, 0x4E, 0x65, 0x74, 0x21};

// Two whole games, a host and a client, over this machine's loopback: the host's player starts a stage.
TEST(NetGameLink, AClientGameShowsTheHostsStage) {
  TDXPlay hostPlay(Application);
  TDXPlay clientPlay(Application);
  for (TDXPlay* play : {&hostPlay, &clientPlay}) {
    play->AskHostAddress = [](const std::string&) { return std::optional<std::string>("127.0.0.1"); };
    play->SetProviderName(play->Providers()[1]);
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("link" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  TQuietShell hostShell;
  TQuietShell clientShell;
  TGame host(gmHost, hostShell, folder, {});
  TGame client(gmClient, clientShell, folder, {});
  TDirectDrawSurface hostSurface(ScreenWidth, ScreenHeight);
  TDirectDrawSurface clientSurface(ScreenWidth, ScreenHeight);
  host.World.Engine.SetSurface(&hostSurface);
  client.World.Engine.SetSurface(&clientSurface);
  TNoSession hostRights;
  TNoSession clientRights;
  TNetGameLink hostLink(host, hostPlay, hostRights, nullptr);
  TNetGameLink clientLink(client, clientPlay, clientRights, nullptr);
  host.SetLink(&hostLink);
  client.SetLink(&clientLink);

  const std::string name = "连接 " + std::to_string(getpid());
  hostPlay.CreateSession(name, "Host");
  TDXPlaySession found;
  for (const TDXPlaySession& session : clientPlay.EnumSessions()) {
    if (session.Name == name) found = session;
  }
  clientPlay.JoinSession(found, "Ann");

  QElapsedTimer clock;
  clock.start();
  for (int turn = 0; host.Screens.CurrentScreen() != gsPlay || turn % 200 != 199; ++turn) {
    ASSERT_LT(clock.elapsed(), 60000) << "no stage in time";
    host.Options.Input1.States = turn % 40 < 20 ? TInputStates{TInputState::Button1} : TInputStates{};
    host.Loop.Turn(20);
    hostPlay.Pump(1);
    clientPlay.Pump(0);
  }
  for (int turn = 0; turn < 20; ++turn) {
    hostPlay.Pump(1);
    clientPlay.Pump(1);
  }
  for (int x = 1; x <= 40; ++x) {
    for (int y = 1; y <= 30; ++y) {
      ASSERT_TRUE(SameWallKind(client.World.WallMap.GetChip(x, y), host.World.WallMap.GetChip(x, y)))
          << x << "," << y;
      ASSERT_TRUE(SameWallKind(client.World.GroundMap.GetChip(x, y), host.World.GroundMap.GetChip(x, y)));
    }
  }
  EXPECT_GT(clientLink.Client()->MsgClient().BGSprites().Count(), 0) << "the host's tanks";
  EXPECT_GT(clientShell.Flips, 0);
  EXPECT_EQ(host.World.GameState.GetRemotePlayer(1), static_cast<std::uint32_t>(hostPlay.LocalPlayer()->ID));

  // F1 on the client shows each help page, and then the battle, at once: no host frame has to come first.
  // A background that the host changes meanwhile is the one that the closed pages leave.
  for (int page = 0; page < 3; ++page) {
    const int flips = clientShell.Flips;
    client.Help.NextHelpPage();
    EXPECT_EQ(clientShell.Flips, flips + 1) << page;
    if (page > 0) continue;
    host.Pictures.SetBackground("Hiscore.jpg", 0xA03030);
    for (int turn = 0; turn < 20; ++turn) {
      hostPlay.Pump(1);
      clientPlay.Pump(1);
    }
  }
  EXPECT_FALSE(client.Help.Showing());
  EXPECT_EQ(client.Pictures.BackgroundName(), "Hiscore.jpg");
  EXPECT_EQ(client.World.GroundMap.BackColor(), 0xA03030U);

  TSaveData data;
  hostLink.DescribeSession(data);
  EXPECT_EQ(data.SessionName, Utf8ToGbk(name));
  EXPECT_EQ(data.PlayerName, "Host");
  EXPECT_FALSE(data.ProviderName.empty());
  std::filesystem::remove_all(folder);
}

// A client whose contact with the host is lost while its player writes a chat line: the message that says
// why must not open beneath the chat box, which stays on top and would be blocked by it.
TEST(NetGameLink, TheEndOfAClientsGameClosesItsChatBoxFirst) {
  TDXPlay play(Application);
  TQuietShell shell;
  TGame client(gmClient, shell, std::filesystem::temp_directory_path(), {});
  TNoSession rights;
  QWidget window;
  window.show();
  TNetGameLink link(client, play, rights, &window);
  client.SetLink(&link);

  TUser user;
  bool chatShownUnderTheMessage = true;
  user.When<TfmInputBox>([&](TfmInputBox& box) {
    link.Client()->SessionLost();
    chatShownUnderTheMessage = box.isVisible();
    box.reject();
  });
  link.Chat().SendChat();
  EXPECT_FALSE(chatShownUnderTheMessage);
  EXPECT_EQ(user.Messages.size(), 1U) << "the message that the contact is lost";
}

}  // namespace
}  // namespace tarnvik
