// A client's side of a network game: it simulates nothing, keeps the host's map in its two tile maps, draws
// the host's records whenever the host sends a frame, plays the host's sounds and sends back its players'
// input. Only the session's real host is listened to; chat may come from anyone.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/client_sprites.h"
#include "net/msg_client.h"
#include "net/net_game.h"
#include "net/net_session.h"

namespace tarnvik {

class TClientSide {
 public:
  // The world was made with fire layers.
  TClientSide(TNetSession& session, TNetGame& game);
  // Its sprites die with it, since they draw from its lists.
  ~TClientSide();
  TClientSide(const TClientSide&) = delete;
  TClientSide& operator=(const TClientSide&) = delete;

  TMsgClient& MsgClient() { return FMsgClient; }
  void Receive(TDXPlayPlayer& from, TByteSpan data);
  void PlayerLeft(const TDXPlayPlayer& player);
  void SessionLost();
  // One frame of the host's last records, its animations moved by `moveCount` milliseconds.
  void DrawFrame(int moveCount) { ClientFrame(moveCount); }

  TPlayerRights PlayerRights(const TDXPlayPlayer& player) const;
  bool SessionOver() const { return FSessionOver; }
  std::optional<TDPID> HostPlayer() const { return FHostPlayer; }
  int StepCount() const { return FStepCount; }
  TMineClient& MineClient() { return *FMineClient; }

  TPlayerRights NewPlayerRights;
  // Chat from a player whose chat is shown: text in GBK.
  std::function<void(const TDXPlayPlayer& from, const std::string& text, TColor color)> OnChat;
  // After the records, before the frame is shown.
  std::function<void()> DrawOverlay;

 private:
  void Dispatch(int kind);
  void CheckVersion();
  void SetRights();
  void Frame();
  void ClientFrame(int moveCount);
  void LoadMap();
  void UpdateMap();
  void ResetMap();
  void PlaySounds();
  void DecodeEffects(int x, int y, std::uint8_t code);
  void EndGame(const std::string& text);
  void SendToHost(TByteSpan message);

  TNetSession& FSession;
  TNetGame& FGame;
  TWorld& FWorld;
  TMsgClient FMsgClient;
  std::optional<TDPID> FHostPlayer;
  bool FSessionOver = false;
  int FStepCount = 0;
  TSpriteRef<TMineClient> FMineClient;
  std::array<TSpriteRef<TClientSprite>, 2> FRecordSprites;
};

}  // namespace tarnvik
