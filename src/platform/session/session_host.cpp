// The host's side of a session: greeting, admitting and refusing newcomers, relaying their messages, and
// answering the searches of machines that look for a session.
#include "platform/session/dx_play_impl.h"

#include <algorithm>

namespace tarnvik {

using session::TMember;
using session::TPacket;
using session::TPacketKind;
using session::TRefusal;

std::vector<TMember> TDXPlay::TImpl::Members() const {
  std::vector<TMember> members{{FHostID, FPlayers.empty() ? std::string() : FPlayers.front()->Name}};
  for (const TRemote& remote : FRemotes) {
    if (remote.Member.ID != 0) members.push_back(remote.Member);
  }
  return members;
}

TDXPlay::TImpl::TRemote* TDXPlay::TImpl::FindRemote(TDPID id) {
  const auto found =
      std::find_if(FRemotes.begin(), FRemotes.end(), [&](const TRemote& r) { return r.Member.ID == id; });
  return found == FRemotes.end() ? nullptr : &*found;
}

void TDXPlay::TImpl::HostEvent(const ENetEvent& event) {
  switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
      if (event.data != session::ConnectMagic) {
        enet_peer_reset(event.peer);
        return;
      }
      enet_peer_timeout(event.peer, 0, TimeoutMinimum, TimeoutMaximum);
      FRemotes.push_back({event.peer, {}, FClock.elapsed()});
      return;
    case ENET_EVENT_TYPE_RECEIVE:
      for (TRemote& remote : FRemotes) {
        if (remote.Peer == event.peer) {
          HostReceive(remote, {event.packet->data, event.packet->dataLength});
          return;
        }
      }
      return;
    case ENET_EVENT_TYPE_DISCONNECT:
      RemoveRemote(event.peer);
      return;
    case ENET_EVENT_TYPE_NONE:
      return;
  }
}

void TDXPlay::TImpl::HostReceive(TRemote& remote, TByteSpan bytes) {
  if (remote.Leaving) return;
  const std::optional<TPacket> packet = session::ParsePacket(bytes);
  if (!packet) return;
  if (remote.Member.ID == 0 && packet->Kind == TPacketKind::Hello) {
    Admit(remote, *packet);
  } else if (remote.Member.ID != 0 && packet->Kind == TPacketKind::Data) {
    Relay(remote, *packet);
  }
}

void TDXPlay::TImpl::Admit(TRemote& remote, const TPacket& hello) {
  std::optional<TRefusal> refusal;
  if (hello.Application != FApplication || hello.Instance != FInstance) {
    refusal = TRefusal::OtherSession;
  } else if (!ValidPlayerName(hello.Name)) {
    refusal = TRefusal::BadName;
  } else if (Members().size() >= static_cast<std::size_t>(MaxPlayers)) {
    refusal = TRefusal::Full;
  }
  if (refusal) {
    SendTo(remote.Peer, session::BuildRefuse(*refusal));
    enet_peer_disconnect_later(remote.Peer, 0);
    remote.Leaving = true;
    return;
  }
  remote.Member = {FNextID++, hello.Name};
  const std::vector<TMember> members = Members();
  SendTo(remote.Peer, session::BuildWelcome(remote.Member.ID, FSessionName, members));
  const TBytes joined = session::BuildJoined(remote.Member);
  for (const TRemote& other : FRemotes) {
    if (other.Member.ID != 0 && other.Peer != remote.Peer) SendTo(other.Peer, joined);
  }
  enet_host_flush(FHost);
  Queue({TEvent::TKind::Add, remote.Member.ID, remote.Member.Name, {}});
}

// The sender is the connection's own player, whatever the packet claims.
void TDXPlay::TImpl::Relay(const TRemote& from, const TPacket& packet) {
  const TDPID target = packet.ID;
  if (target == 0 || target == FHostID) {
    Queue({TEvent::TKind::Message, from.Member.ID, {}, packet.Payload});
  }
  if (target == FHostID) return;
  if (!MayRelay(from.Member.ID, packet.Payload)) return;
  const TBytes relayed = session::BuildData(from.Member.ID, packet.Payload.data(), packet.Payload.size());
  for (const TRemote& remote : FRemotes) {
    if (remote.Member.ID == 0 || remote.Peer == from.Peer) continue;
    if (target == 0 || target == remote.Member.ID) SendTo(remote.Peer, relayed);
  }
  enet_host_flush(FHost);
}

// The game's rule runs inside the servicing, where nothing may be thrown; a rule that fails passes nothing.
bool TDXPlay::TImpl::MayRelay(TDPID from, const TBytes& payload) const noexcept {
  if (!FOwner.MayRelay) return true;
  try {
    return FOwner.MayRelay(from, payload.data(), payload.size());
  } catch (...) {
    return false;
  }
}

void TDXPlay::TImpl::RemoveRemote(ENetPeer* peer) {
  const auto found =
      std::find_if(FRemotes.begin(), FRemotes.end(), [&](const TRemote& r) { return r.Peer == peer; });
  if (found == FRemotes.end()) return;
  const TDPID id = found->Member.ID;
  FRemotes.erase(found);
  if (id != 0) TellLeft(id);
}

// The client's seat is free at once; its connection ends only after what it was last told has arrived,
// so that it learns why it is out rather than that the host is gone.
bool TDXPlay::TImpl::Drop(TDPID id) {
  TRemote* const remote = FState == TState::Host && id != 0 ? FindRemote(id) : nullptr;
  if (!remote) return false;
  enet_peer_disconnect_later(remote->Peer, 0);
  remote->Member = {};
  remote->Leaving = true;
  TellLeft(id);
  return true;
}

void TDXPlay::TImpl::TellLeft(TDPID id) {
  const TBytes left = session::BuildLeft(id);
  for (const TRemote& remote : FRemotes) {
    if (remote.Member.ID != 0) SendTo(remote.Peer, left);
  }
  enet_host_flush(FHost);
  Queue({TEvent::TKind::Delete, id, {}, {}});
}

// A peer that connects and never greets holds a slot; a refused or dropped one has had its answer, and
// ENet ends its connection once the answer is through or it stops acknowledging.
void TDXPlay::TImpl::DropStalePeers() {
  const qint64 now = FClock.elapsed();
  std::erase_if(FRemotes, [&](const TRemote& remote) {
    if (remote.Member.ID != 0) return false;
    const bool stale = !remote.Leaving && now - remote.ConnectedAt > GreetingWait;
    if (stale) enet_peer_reset(remote.Peer);
    return stale;
  });
}

int TDXPlay::TImpl::Intercept(ENetHost* host, ENetEvent*) {
  TImpl* const self = FServiced;
  if (!self || self->FHost != host || self->FState != TState::Host) return 0;
  return self->Answer(host->receivedAddress, {host->receivedData, host->receivedDataLength}) ? 1 : 0;
}

// Answers the search; returns true for every query, ours or not, so that ENet never sees one.
bool TDXPlay::TImpl::Answer(const ENetAddress& from, TByteSpan bytes) {
  const std::optional<session::TQuery> query = session::ParseQuery(bytes);
  if (!query) return false;
  if (query->Application != FApplication) return true;
  session::TQuery answer{.Application = FApplication, .Instance = FInstance};
  const std::vector<TMember> members = Members();
  if (query->Kind == session::TQueryKind::Sessions) {
    answer.Kind = session::TQueryKind::SessionAnswer;
    answer.MaxPlayers = MaxPlayers;
    answer.PlayerCount = static_cast<int>(members.size());
    answer.SessionName = FSessionName;
  } else if (query->Kind == session::TQueryKind::Players && query->Instance == FInstance) {
    answer.Kind = session::TQueryKind::PlayersAnswer;
    for (const TMember& member : members) answer.Names.push_back(member.Name);
  } else {
    return true;
  }
  const TBytes reply = session::BuildQuery(answer);
  ENetBuffer buffer{const_cast<std::uint8_t*>(reply.data()), reply.size()};
  enet_socket_send(FHost->socket, &from, &buffer, 1);
  return true;
}

}  // namespace tarnvik
