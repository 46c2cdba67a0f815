// Machines of one session in one process: each keeps its own list of players, as it would over a network,
// and messages wait in inboxes until the test delivers them. What clients send each other passes the
// host's relay rule, as it would through the host.
#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/net_session.h"

namespace tarnvik {

class TTestNetwork;

class TTestSession : public TNetSession {
 public:
  TTestSession(TTestNetwork& network, TDPID self) : FNetwork(network), FSelf(self) {}

  void Send(TDPID toID, TByteSpan message) override;
  int PlayerCount() const override { return static_cast<int>(Players.size()); }
  TDXPlayPlayer& Player(int index) const override { return *Players.at(static_cast<std::size_t>(index)); }
  TDXPlayPlayer* FindPlayer(TDPID id) const override {
    for (const auto& player : Players) {
      if (player->ID == id) return player.get();
    }
    return nullptr;
  }
  TDXPlayPlayer* LocalPlayer() const override { return FindPlayer(FSelf); }
  void SetRelayRule(TRelayRule rule) override { RelayRule = std::move(rule); }
  void DropPlayer(TDPID id) override { Dropped.push_back(id); }

  TDPID Self() const { return FSelf; }

  std::vector<std::unique_ptr<TDXPlayPlayer>> Players;
  std::deque<std::pair<TDPID, TBytes>> Inbox;
  std::function<void(TDXPlayPlayer& from, TByteSpan data)> OnMessage;
  std::vector<std::pair<TDPID, TBytes>> Sent;  // everything this machine sent: target and bytes
  TRelayRule RelayRule;
  std::vector<TDPID> Dropped;  // by this machine as the host; they neither send nor receive any more

 private:
  TTestNetwork& FNetwork;
  TDPID FSelf;
};

class TTestNetwork {
 public:
  // The first machine hosts. Every machine's list gains the new player.
  TTestSession& Join(const std::string& name) {
    const TDPID id = static_cast<TDPID>(Machines.size() + 1);
    Names.push_back(name);
    Machines.push_back(std::make_unique<TTestSession>(*this, id));
    for (auto& machine : Machines) {
      const bool own = machine->Self() == id;
      if (own) {
        for (auto& other : Machines) {
          if (other->Self() != id) machine->Players.push_back(NewPlayer(other->Self(), "", true));
        }
      }
      machine->Players.push_back(NewPlayer(id, name, !own));
    }
    for (auto& machine : Machines) {
      for (auto& player : machine->Players) {
        if (player->Name.empty()) player->Name = NameOf(player->ID);
      }
    }
    return *Machines.back();
  }

  // Delivers until every inbox is empty.
  void Deliver() {
    for (bool any = true; any;) {
      any = false;
      for (auto& machine : Machines) {
        while (!machine->Inbox.empty()) {
          auto [from, data] = std::move(machine->Inbox.front());
          machine->Inbox.pop_front();
          TDXPlayPlayer* sender = machine->FindPlayer(from);
          if (sender && machine->OnMessage) machine->OnMessage(*sender, data);
          any = true;
        }
      }
    }
  }

  TTestSession& Machine(TDPID id) { return *Machines.at(static_cast<std::size_t>(id - 1)); }
  std::string NameOf(TDPID id) const { return Names.at(static_cast<std::size_t>(id - 1)); }

  std::vector<std::unique_ptr<TTestSession>> Machines;
  std::vector<std::string> Names;

 private:
  static std::unique_ptr<TDXPlayPlayer> NewPlayer(TDPID id, const std::string& name, bool remote) {
    auto player = std::make_unique<TDXPlayPlayer>();
    player->ID = id;
    player->Name = name;
    player->RemotePlayer = remote;
    return player;
  }
};

inline void TTestSession::Send(TDPID toID, TByteSpan message) {
  Sent.emplace_back(toID, TBytes(message.begin(), message.end()));
  TTestSession& host = *FNetwork.Machines.front();
  const auto dropped = [&](TDPID id) { return std::ranges::find(host.Dropped, id) != host.Dropped.end(); };
  if (dropped(FSelf)) return;
  for (auto& machine : FNetwork.Machines) {
    if (machine->Self() == FSelf || (toID != 0 && machine->Self() != toID) || dropped(machine->Self()))
      continue;
    const bool relayed = FSelf != host.Self() && machine.get() != &host;
    if (relayed && host.RelayRule && !host.RelayRule(FSelf, message)) continue;
    machine->Inbox.emplace_back(FSelf, TBytes(message.begin(), message.end()));
  }
}

}  // namespace tarnvik
