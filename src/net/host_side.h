// The host's side of a network game: the periodic frame that lets the clients see the world, the greeting of
// a joining player, and what the clients send back. The world runs exactly as in a local game.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/msg_server.h"
#include "net/net_game.h"
#include "net/net_session.h"
#include "world/world.h"

namespace tarnvik {

class TImageSprite;

// The version that the host announces; clients compare the first two words.
inline constexpr std::array<std::uint16_t, 4> GameVersion{1, 2, 2, 184};

class THostSide : public TSoundListener {
 public:
  THostSide(TNetSession& session, TNetGame& game, std::uint64_t seed = 0);
  ~THostSide() override;
  THostSide(const THostSide&) = delete;
  THostSide& operator=(const THostSide&) = delete;

  TMsgServer& MsgServer() { return *FMsgServer; }

  // Fills the message of that kind and sends it to one player, or (0) to whom the kind goes.
  void HostSend(int kind, TDPID toID = 0);
  void BuildSpriteLists();

  // After each drawn frame, with the game time that it covered: sends a frame when one is due.
  void FrameDrawn(int gameTime);
  // The host's own keys, down the same road as a client's.
  void ApplyOwnInput();
  // Player 1's bits in the low byte, player 2's in the high byte.
  void ApplyPlayerInput(const TDXPlayPlayer& from, std::uint16_t input);

  // A client's message.
  void Receive(TDXPlayPlayer& from, TByteSpan data);
  // Sends a new player what it needs to join, or only enough to learn that it is refused.
  void PlayerJoined(const TDXPlayPlayer& player);
  void PlayerLeft(const TDXPlayPlayer& player);

  TPlayerRights PlayerRights(const TDXPlayPlayer& player) const;
  // A kicked player's tanks are freed, it gets no more frames, and nothing it sends counts.
  void SetPlayerRights(TDXPlayPlayer& player, const TPlayerRights& rights);
  // After rights were edited in place: the same for every player.
  void RightsChanged();

  void SoundPlayed(TSound sound) override;

  double ByteRate() const { return FByteRate; }
  const std::vector<TDPID>& ReadyPlayers() const { return FReadyPlayers; }

  int NetworkSpeed = 0;  // 0..8
  TPlayerRights NewPlayerRights;
  // Chat from a player whose chat is shown: text in GBK.
  std::function<void(const TDXPlayPlayer& from, const std::string& text, TColor color)> OnChat;

 private:
  void Fill(int kind);
  void SendBuilt(int kind, TDPID toID);
  void SendPeriodicFrame();
  void FillPlayerInfs();
  void FillPictures();
  void FillMapData();
  void FillMapChanges();
  void FillBlasts();
  bool MayRelay(TDPID from, TByteSpan message) const;
  void DropKicked(TDPID toID);
  void AddSpriteRecord(const TImageSprite& sprite, bool foreground);
  void Append(const TSpriteRecord& rec, bool foreground);
  void FreeTanksOf(const TDXPlayPlayer& player, bool onlyLostRights);
  void EnforceRights(const TDXPlayPlayer& player);
  // Refusing newcomers never shuts out the host's own player.
  bool Kicked(const TDXPlayPlayer& player) const {
    return &player != FSession.LocalPlayer() && PlayerRights(player).Kick;
  }

  TNetSession& FSession;
  TNetGame& FGame;
  TWorld& FWorld;
  TMsgServer FOwnServer;
  TMsgServer* FMsgServer = &FOwnServer;
  std::vector<TDPID> FReadyPlayers;
  int FSendTime = 0;
  int FSendBytes = 0;
  double FByteRate = 0;
};

}  // namespace tarnvik
