// What the network side needs of the session: its players and a way to send. The game hands in the real
// session; tests can join several machines in one process.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "base/bytes.h"
#include "platform/session/dx_play.h"

namespace tarnvik {

class TNetSession {
 public:
  virtual ~TNetSession() = default;
  // To one player, or (0) to every other one. Delivery is not reported: a player who has just left misses it.
  virtual void Send(TDPID toID, TByteSpan message) = 0;
  // The host first, then in the order of joining.
  virtual int PlayerCount() const = 0;
  virtual TDXPlayPlayer& Player(int index) const = 0;
  virtual TDXPlayPlayer* FindPlayer(TDPID id) const = 0;
  virtual TDXPlayPlayer* LocalPlayer() const = 0;

  // On the host: whether a message that one client sends to others may pass through the host to them.
  // The sender may be too new to be among the players yet. Empty: everything passes.
  using TRelayRule = std::function<bool(TDPID from, TByteSpan message)>;
  virtual void SetRelayRule(TRelayRule rule) = 0;
  // On the host: ends a client's part in the session once what it was sent has arrived; the others see it
  // leave.
  virtual void DropPlayer(TDPID id) = 0;

  // The player who created the session.
  bool IsSessionHost(const TDXPlayPlayer& player) const { return PlayerCount() > 0 && &Player(0) == &player; }
};

// The session of a running game.
class TPlaySession : public TNetSession {
 public:
  explicit TPlaySession(TDXPlay& play) : FPlay(play) {}

  void Send(TDPID toID, TByteSpan message) override {
    FPlay.SendMessage(toID, message.data(), message.size());
  }
  int PlayerCount() const override { return FPlay.PlayerCount(); }
  TDXPlayPlayer& Player(int index) const override { return FPlay.Player(index); }
  TDXPlayPlayer* FindPlayer(TDPID id) const override { return FPlay.FindPlayer(id); }
  TDXPlayPlayer* LocalPlayer() const override { return FPlay.LocalPlayer(); }
  void SetRelayRule(TRelayRule rule) override {
    FPlay.MayRelay = nullptr;
    if (!rule) return;
    FPlay.MayRelay = [rule = std::move(rule)](TDPID from, const std::uint8_t* data, std::size_t size) {
      return rule(from, TByteSpan(data, size));
    };
  }
  void DropPlayer(TDPID id) override { FPlay.DropPlayer(id); }

 private:
  TDXPlay& FPlay;
};

}  // namespace tarnvik
