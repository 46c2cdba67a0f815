// What the start screen and the option dialog ask of a network session. Network play fills it in; until
// then the program runs with TNoSession, under which there is no network game to start.
#pragma once

#include <string>

#include "net/net_records.h"

namespace tarnvik {

class TDXPlay;

class TNetworkSession {
 public:
  virtual ~TNetworkSession() = default;

  // The session that a network game plays in; null when there is none.
  virtual TDXPlay* Play() { return nullptr; }

  // Creates or joins a session, as the player chooses. True when this machine created it and hosts.
  // Throws EAbort when the player gave up, and anything else with a message for the player.
  virtual bool Open() = 0;
  // Creates the session `sessionName` on the provider of that name, with the local player `playerName`.
  // Throws with a message for the player when it cannot. Texts are GBK.
  virtual void OpenByNames(const std::string& providerName, const std::string& sessionName,
                           const std::string& playerName) = 0;
  // Nothing when no session is open.
  virtual void Close() = 0;

  // The players of the open session, in the session's order; none when no session is open.
  virtual int PlayerCount() const = 0;
  virtual std::string PlayerName(int index) const = 0;  // GBK
  // Null for a player who has no rights of their own yet.
  virtual const TPlayerRights* PlayerRights(int index) const = 0;
  // The game's network link tells the others once the option dialog has changed rights.
  virtual void SetPlayerRights(int index, const TPlayerRights& rights) = 0;

  // Rights of the players who have none of their own.
  TPlayerRights NewPlayerRights;
};

class TNoSession final : public TNetworkSession {
 public:
  bool Open() override;
  void OpenByNames(const std::string& providerName, const std::string& sessionName,
                   const std::string& playerName) override;
  void Close() override {}
  int PlayerCount() const override { return 0; }
  std::string PlayerName(int) const override { return {}; }
  const TPlayerRights* PlayerRights(int) const override { return nullptr; }
  void SetPlayerRights(int, const TPlayerRights&) override {}
};

}  // namespace tarnvik
