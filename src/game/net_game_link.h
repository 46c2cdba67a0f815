// The link of a network game: it owns the host's or the client's side and the chat, hears the session's
// events, and answers what the network side asks of the game.
#pragma once

#include <functional>
#include <memory>

#include "game/network_link.h"
#include "game/network_session.h"
#include "net/client_side.h"
#include "net/host_side.h"
#include "net/net_chat.h"
#include "net/net_game.h"
#include "net/net_session.h"

class QWidget;

namespace tarnvik {

class TGame;

class TNetGameLink : public TNetworkLink, private TNetGame {
 public:
  // The session is open and outlives the link; the window owns the chat box and shows the message boxes.
  // `rights` holds the rights of new players, which the host's option dialog edits.
  TNetGameLink(TGame& game, TDXPlay& play, TNetworkSession& rights, QWidget* window);
  ~TNetGameLink() override;
  TNetGameLink(const TNetGameLink&) = delete;
  TNetGameLink& operator=(const TNetGameLink&) = delete;

  void SendMapData() override { HostSend(mkMapData); }
  void SendMapReset() override { HostSend(mkMapReset); }
  void SendBackground() override { HostSend(mkBackground); }
  void SendStageInPicture() override { HostSend(mkStageInPicture); }
  void ApplyOwnInput() override;
  void FrameDrawn(int gameTime) override;
  double ByteRate() const override { return FHost ? FHost->ByteRate() : 0; }
  TRect DrawMessages(TDirectDrawSurface& surface) override;
  void RedrawNow() override;
  void SendChat() override { FChat.SendChat(); }
  void RightsChanged() override;
  void SendPlayerInfo() override { HostSend(mkPlayerInf); }
  void DescribeSession(TSaveData& data) const override;

  THostSide* Host() { return FHost.get(); }
  TClientSide* Client() { return FClient.get(); }
  TNetChat& Chat() { return FChat; }

  // The window's in-game option dialog and its network page.
  std::function<void()> OnCloseOptionDialog;
  std::function<void()> OnRefreshPlayers;
  // Sets up the display when it is not yet.
  std::function<void()> OnPrepareDisplay;

 private:
  void HostSend(int kind);
  void Message(TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size);
  void PlayerAdded(TDXPlayPlayer& player);
  void PlayerDeleted(TDXPlayPlayer& player);

  TWorld& GameWorld() override;
  bool FireButton(int player) override;
  std::string StageInPictureName() const override;
  std::string BackgroundPictureName() const override;
  bool BackgroundTileH() const override;
  bool BackgroundTileV() const override;
  void SetStageInPicture(const std::string& name) override;
  void SetBackground(const std::string& name, TColor color) override;
  void PrepareForHostMessage() override;
  void DrawPendingPicture() override;
  bool DrawingHeld() const override;
  void Present() override;
  void CloseOptionDialog() override;
  void ShowGameOverBox(const std::string& text) override;
  void CloseWindow() override;
  void RefreshPlayers() override;

  TGame& FGame;
  TDXPlay& FPlay;
  TNetworkSession& FRights;
  QWidget* FWindow;
  TPlaySession FSession;
  TNetChat FChat;
  std::unique_ptr<THostSide> FHost;
  std::unique_ptr<TClientSide> FClient;
};

}  // namespace tarnvik
