#include "game/net_game_link.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>

#include "base/text.h"
#include "game/game.h"
#include "game/storage/save_file.h"
#include "platform/forms/message_box.h"

namespace tarnvik {

TNetGameLink::TNetGameLink(TGame& game, TDXPlay& play, TNetworkSession& rights, QWidget* window)
    : FGame(game), FPlay(play), FRights(rights), FWindow(window), FSession(play), FChat(FSession, window) {
  if (game.Mode == gmHost) {
    FHost = std::make_unique<THostSide>(FSession, static_cast<TNetGame&>(*this), game.Shell.NewSeed());
    FHost->NetworkSpeed = game.Options.NetworkSpeed;
    FHost->NewPlayerRights = rights.NewPlayerRights;
    FHost->OnChat = [this](auto& from, auto& text, TColor color) { FChat.ChatReceived(from, text, color); };
  } else {
    FClient = std::make_unique<TClientSide>(FSession, static_cast<TNetGame&>(*this));
    FClient->OnChat = [this](auto& from, auto& text, TColor color) { FChat.ChatReceived(from, text, color); };
    FClient->DrawOverlay = [this] {
      if (TDirectDrawSurface* surface = FGame.World.Engine.Surface()) DrawMessages(*surface);
    };
  }
  play.OnMessage = [this](TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
    Message(from, data, size);
  };
  play.OnAddPlayer = [this](TDXPlayPlayer& player) { PlayerAdded(player); };
  play.OnDeletePlayer = [this](TDXPlayPlayer& player) { PlayerDeleted(player); };
  play.OnSessionLost = [this] {
    if (FClient) FClient->SessionLost();
  };
}

TNetGameLink::~TNetGameLink() {
  if (&FGame.Link() == this) FGame.SetLink(nullptr);
  FPlay.OnMessage = nullptr;
  FPlay.OnAddPlayer = nullptr;
  FPlay.OnDeletePlayer = nullptr;
  FPlay.OnSessionLost = nullptr;
}

void TNetGameLink::HostSend(int kind) {
  if (FHost) FHost->HostSend(kind);
}

void TNetGameLink::RightsChanged() {
  if (!FHost) return;
  FHost->NewPlayerRights = FRights.NewPlayerRights;
  FHost->RightsChanged();
}

void TNetGameLink::ApplyOwnInput() {
  if (FHost) FHost->ApplyOwnInput();
}

void TNetGameLink::FrameDrawn(int gameTime) {
  if (!FHost) return;
  FHost->NetworkSpeed = FGame.Options.NetworkSpeed;
  FHost->FrameDrawn(gameTime);
}

void TNetGameLink::RedrawNow() {
  if (FClient) FClient->DrawFrame(0);
}

TRect TNetGameLink::DrawMessages(TDirectDrawSurface& surface) {
  return FChat.DrawMessages(surface, FGame.Options.ShowMsg);
}

// What opens a session of the same name when the game is resumed.
void TNetGameLink::DescribeSession(TSaveData& data) const {
  data.ProviderName = Utf8ToGbk(FPlay.ProviderName());
  data.SessionName = Utf8ToGbk(FPlay.SessionName());
  const TDXPlayPlayer* local = FPlay.LocalPlayer();
  data.PlayerName = local ? local->Name.substr(0, TDXPlay::MaxNameLength) : std::string();
}

void TNetGameLink::Message(TDXPlayPlayer& from, const std::uint8_t* data, std::size_t size) {
  const TByteSpan bytes(data, size);
  if (FHost) {
    FHost->Receive(from, bytes);
  } else {
    FClient->Receive(from, bytes);
  }
}

void TNetGameLink::PlayerAdded(TDXPlayPlayer& player) {
  RefreshPlayers();
  FChat.PlayerJoined(player);
  if (FHost) FHost->PlayerJoined(player);
}

void TNetGameLink::PlayerDeleted(TDXPlayPlayer& player) {
  RefreshPlayers();
  FChat.PlayerLeft(player);
  if (FHost) {
    FHost->PlayerLeft(player);
  } else {
    FClient->PlayerLeft(player);
  }
}

TWorld& TNetGameLink::GameWorld() {
  return FGame.World;
}

bool TNetGameLink::FireButton(int player) {
  return FGame.Rules.FireButton(player);
}

std::string TNetGameLink::StageInPictureName() const {
  return FGame.Pictures.StageInName();
}

std::string TNetGameLink::BackgroundPictureName() const {
  return FGame.Help.StageBackground();
}

bool TNetGameLink::BackgroundTileH() const {
  return FGame.Pictures.TileH;
}

bool TNetGameLink::BackgroundTileV() const {
  return FGame.Pictures.TileV;
}

void TNetGameLink::SetStageInPicture(const std::string& name) {
  FGame.Pictures.SetStageInPicture(name);
}

// The host may change the background while this player reads the help pages.
void TNetGameLink::SetBackground(const std::string& name, TColor color) {
  FGame.Help.SetStageBackground(name, color);
}

void TNetGameLink::PrepareForHostMessage() {
  if (OnPrepareDisplay) OnPrepareDisplay();
  // The session holds its later events meanwhile, so no second host message comes in here.
  QCoreApplication::processEvents();
}

void TNetGameLink::DrawPendingPicture() {
  FGame.Help.DrawPending();
}

bool TNetGameLink::DrawingHeld() const {
  return FGame.Frozen();
}

void TNetGameLink::Present() {
  const TRect whole = FGame.World.Engine.SurfaceRect();
  FGame.Shell.Flip({&whole, 1});
}

void TNetGameLink::CloseOptionDialog() {
  if (OnCloseOptionDialog) OnCloseOptionDialog();
}

void TNetGameLink::ShowGameOverBox(const std::string& text) {
  // The chat box stays on top of the game window: left open it would hide the message and be blocked by it,
  // and there is nobody left to talk to.
  if (FChat.HasInputBox()) FChat.InputBox().reject();
  ShowMessageBox(FWindow, text, "游戏结束", {.Icon = TBoxIcon::Information});
}

void TNetGameLink::CloseWindow() {
  if (FWindow) QMetaObject::invokeMethod(FWindow, &QWidget::close, Qt::QueuedConnection);
}

void TNetGameLink::RefreshPlayers() {
  if (FClient) FRights.NewPlayerRights = FClient->NewPlayerRights;
  if (OnRefreshPlayers) QMetaObject::invokeMethod(FWindow, OnRefreshPlayers, Qt::QueuedConnection);
}

}  // namespace tarnvik
