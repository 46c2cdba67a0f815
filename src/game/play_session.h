// The session of the game's network play: the start screen opens it through the connection wizard, or by
// the names that a hosted saved game kept; the game window plays in it.
#pragma once

#include "game/network_session.h"
#include "platform/session/dx_play.h"

namespace tarnvik {

class TPlaySessionOfGame final : public TNetworkSession {
 public:
  TPlaySessionOfGame();

  TDXPlay* Play() override { return &FPlay; }
  bool Open() override;
  void OpenByNames(const std::string& providerName, const std::string& sessionName,
                   const std::string& playerName) override;
  void Close() override { FPlay.Close(); }
  int PlayerCount() const override;
  std::string PlayerName(int index) const override;
  const TPlayerRights* PlayerRights(int index) const override;
  void SetPlayerRights(int index, const TPlayerRights& rights) override;

 private:
  TDXPlay FPlay;
};

}  // namespace tarnvik
