// Opening and closing a session, keeping it serviced, delivering its events to the GUI thread, the
// client's side and the search for sessions; the host's side is in session_host.cpp.
#include "platform/session/dx_play_impl.h"

#include "base/text.h"
#include "platform/forms/guard.h"
#include "platform/session/session_search.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <random>

namespace tarnvik {

using session::TMember;
using session::TPacket;
using session::TPacketKind;

namespace {

constexpr int PeerSlots = 8;  // room to tell a fifth player that the session is full
constexpr int ConnectWait = 3000;
constexpr int CloseWait = 300;
constexpr int ServiceInterval = 20;
constexpr int SearchWait = 700;
constexpr int PlayersWait = 1000;
// Room for a message of the largest size and the session's header, as ENet counts a packet.
constexpr std::size_t MaxPacketSize = TDXPlay::MaxMessageSize + 64;

void InitialiseEnet() {
  static std::once_flag once;
  static bool ready = false;
  std::call_once(once, [] { ready = enet_initialize() == 0; });
  if (!ready) throw EDXPlayError("Network cannot be initialized");
}

std::uint64_t NewInstance() {
  std::random_device device;
  std::uint64_t instance = 0;
  while (instance == 0) instance = (std::uint64_t{device()} << 32) | device();
  return instance;
}

[[noreturn]] void CannotOpen(std::string_view sessionName) {
  throw EDXPlayError("Session '" + std::string(sessionName) + "' cannot be opened");
}

void Limit(ENetHost* host) {
  host->maximumPacketSize = MaxPacketSize;
  host->maximumWaitingData = MaxPacketSize * 64;
}

constexpr int WaitSlice = 5;

}  // namespace

std::vector<TDXPlay::TImpl*>& TDXPlay::TImpl::Live() {
  static thread_local std::vector<TImpl*> live;
  return live;
}

// A bounded wait of one session must not starve the others of this thread: a program that hosts one
// while it looks for another, or a test that runs several.
void TDXPlay::TImpl::ServiceOthers() {
  const std::vector<TImpl*> live = Live();
  for (TImpl* other : live) {
    if (other != this && other->FHost && other->FState != TState::Closed) other->Service(0);
  }
}

// Services until `done` or the time is up, for the waits that must end before the call returns.
template <typename TDone>
bool TDXPlay::TImpl::ServiceUntil(int milliseconds, TDone done) {
  QElapsedTimer clock;
  clock.start();
  ENetEvent event;
  for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
    ServiceOthers();
    const int result =
        enet_host_service(FHost, &event, static_cast<enet_uint32>(std::min<qint64>(left, WaitSlice)));
    // A send that the network refused for now is ENet's to repeat; the wait goes on.
    if (result <= 0) continue;
    const bool finished = done(event);
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    if (finished) return true;
  }
  return false;
}

thread_local TDXPlay::TImpl* TDXPlay::TImpl::FServiced = nullptr;

TDXPlay::TImpl::TImpl(TDXPlay& owner, const TDXPlayGuid& application, TDXPlayPorts ports)
    : FOwner(owner), FApplication(application), FPorts(ports) {
  FClock.start();
  Live().push_back(this);
}

TDXPlay::TImpl::~TImpl() {
  Close();
  std::erase(Live(), this);
}

// ---- opening and closing

void TDXPlay::TImpl::CreateSession(std::string_view sessionName, std::string_view playerName) {
  Close();
  InitialiseEnet();
  if (sessionName.empty() || !ValidPlayerName(playerName)) CannotOpen(sessionName);
  for (int index = 0; index < FPorts.Count && !FHost; ++index) {
    const ENetAddress address{ENET_HOST_ANY, static_cast<enet_uint16>(FPorts.First + index)};
    FHost = enet_host_create(&address, PeerSlots, 1, 0, 0);
  }
  if (!FHost) CannotOpen(sessionName);
  Limit(FHost);
  FHost->intercept = &TImpl::Intercept;
  FInstance = NewInstance();
  // As long as the listing and the clients can carry it, so that every machine names it alike.
  FSessionName = GbkToUtf8(CutGbk(Utf8ToGbk(sessionName), session::MaxListedSessionName));
  FLocalID = FHostID = 1;
  FNextID = 2;
  FPlayers.push_back(std::make_unique<TDXPlayPlayer>(TDXPlayPlayer{FLocalID, std::string(playerName)}));
  FState = TState::Host;
  StartServicing();
}

void TDXPlay::TImpl::JoinSession(const TDXPlaySession& session, std::string_view playerName) {
  Close();
  InitialiseEnet();
  try {
    Connect(session, playerName);
  } catch (const EDXPlayError&) {
    Disconnect();
    CannotOpen(session.Name);
  }
  StartServicing();
}

void TDXPlay::TImpl::Connect(const TDXPlaySession& session, std::string_view playerName) {
  ENetAddress address{};
  if (!ValidPlayerName(playerName) || !session::ParseAddress(session.Address, address)) {
    throw EDXPlayError("bad request");
  }
  FHost = enet_host_create(nullptr, 1, 1, 0, 0);
  if (!FHost) throw EDXPlayError("no socket");
  Limit(FHost);
  FServer = enet_host_connect(FHost, &address, 1, session::ConnectMagic);
  if (!FServer ||
      !ServiceUntil(ConnectWait, [](const ENetEvent& e) { return e.type == ENET_EVENT_TYPE_CONNECT; })) {
    throw EDXPlayError("no answer");
  }
  enet_peer_timeout(FServer, 0, TimeoutMinimum, TimeoutMaximum);
  SendTo(FServer, session::BuildHello(FApplication, session.Instance, playerName));
  std::optional<TPacket> reply;
  ServiceUntil(GreetingWait, [&](const ENetEvent& event) {
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return true;
    if (event.type != ENET_EVENT_TYPE_RECEIVE) return false;
    reply = session::ParsePacket({event.packet->data, event.packet->dataLength});
    return true;
  });
  if (!reply || reply->Kind != TPacketKind::Welcome) throw EDXPlayError("refused");
  FInstance = session.Instance;
  FSessionName = reply->SessionName;
  FLocalID = reply->ID;
  FHostID = reply->Players.front().ID;
  for (const TMember& member : reply->Players) {
    const bool remote = member.ID != FLocalID;
    FPlayers.push_back(std::make_unique<TDXPlayPlayer>(TDXPlayPlayer{member.ID, member.Name, remote}));
  }
  FState = TState::Client;
}

void TDXPlay::TImpl::StartServicing() {
  if (!QCoreApplication::instance()) return;
  FTimer = std::make_unique<QTimer>();
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] { Pump(0); });
  FTimer->start(ServiceInterval);
  FNotifier = std::make_unique<QSocketNotifier>(FHost->socket, QSocketNotifier::Read);
  QObject::connect(FNotifier.get(), &QSocketNotifier::activated, [this] { Pump(0); });
}

// A handler may close the session from inside the timer's or the notifier's own signal; those two must
// then outlive the signal.
void TDXPlay::TImpl::StopServicing() {
  for (QObject* object : {static_cast<QObject*>(FTimer.get()), static_cast<QObject*>(FNotifier.get())}) {
    if (object) QObject::disconnect(object, nullptr, nullptr, nullptr);
  }
  if (FDelivering) {
    if (FTimer) FTimer.release()->deleteLater();
    if (FNotifier) FNotifier.release()->deleteLater();
  }
  FTimer.reset();
  FNotifier.reset();
}

void TDXPlay::TImpl::Close() {
  if (FState == TState::Host) {
    const TBytes left = session::BuildLeft(FHostID);
    for (const TRemote& remote : FRemotes) {
      if (remote.Member.ID != 0) SendTo(remote.Peer, left);
      enet_peer_disconnect_later(remote.Peer, 0);
    }
    std::size_t connected = FRemotes.size();
    if (connected > 0) {
      ServiceUntil(CloseWait, [&](const ENetEvent& e) {
        return e.type == ENET_EVENT_TYPE_DISCONNECT && --connected == 0;
      });
    }
  } else if (FState == TState::Client) {
    enet_peer_disconnect(FServer, 0);
    ServiceUntil(CloseWait, [](const ENetEvent& e) { return e.type == ENET_EVENT_TYPE_DISCONNECT; });
  }
  Disconnect();
}

// Forgets the session without a word to anybody.
void TDXPlay::TImpl::Disconnect() {
  StopServicing();
  if (FHost) enet_host_destroy(FHost);
  FHost = nullptr;
  FServer = nullptr;
  FRemotes.clear();
  FEvents.clear();
  if (FDelivering) {
    for (auto& player : FPlayers) FRetired.push_back(std::move(player));
  }
  FPlayers.clear();
  FState = TState::Closed;
  FSessionName.clear();
  FInstance = 0;
  FLocalID = FHostID = 0;
  ++FGeneration;
}

// ---- servicing and delivering

void TDXPlay::TImpl::Pump(int milliseconds) {
  Service(milliseconds);
  Deliver();
}

void TDXPlay::TImpl::Service(int milliseconds) {
  if (!FHost) return;
  TImpl* const outer = FServiced;
  FServiced = this;
  ENetEvent event;
  int wait = milliseconds;
  while (FHost && enet_host_service(FHost, &event, static_cast<enet_uint32>(wait)) > 0) {
    wait = 0;
    if (FState == TState::Host) {
      HostEvent(event);
    } else {
      ClientEvent(event);
    }
    if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  }
  FServiced = outer;
  if (FState == TState::Host) DropStalePeers();
}

// One event at a time: a handler that runs a modal loop holds the rest back until it returns, while the
// timer keeps the connection serviced and the queue growing. Until the game attaches its handlers the
// events wait too: a newcomer's greeting may come in while the window that answers it is still being made.
void TDXPlay::TImpl::Deliver() {
  if (FDelivering || !Attached()) return;
  FDelivering = true;
  const std::uint64_t generation = FGeneration;
  while (!FEvents.empty() && generation == FGeneration) {
    const TEvent event = std::move(FEvents.front());
    FEvents.pop_front();
    DeliverOne(event);
  }
  FDelivering = false;
  FRetired.clear();
}

bool TDXPlay::TImpl::Attached() const {
  return FOwner.OnMessage || FOwner.OnAddPlayer || FOwner.OnDeletePlayer || FOwner.OnSessionLost;
}

void TDXPlay::TImpl::DeliverOne(const TEvent& event) {
  const auto found =
      std::find_if(FPlayers.begin(), FPlayers.end(), [&](const auto& p) { return p->ID == event.ID; });
  TDXPlayPlayer* const player = found == FPlayers.end() ? nullptr : found->get();
  switch (event.Kind) {
    case TEvent::TKind::Add:
      if (player) return;
      FPlayers.push_back(std::make_unique<TDXPlayPlayer>(TDXPlayPlayer{event.ID, event.Name, true}));
      RaiseGuarded(FOwner.OnAddPlayer, std::ref(*FPlayers.back()));
      return;
    case TEvent::TKind::Delete: {
      if (!player) return;
      const std::uint64_t generation = FGeneration;
      RaiseGuarded(FOwner.OnDeletePlayer, std::ref(*player));
      if (generation != FGeneration) return;
      std::erase_if(FPlayers, [&](const auto& p) { return p->ID == event.ID; });
      return;
    }
    case TEvent::TKind::Message:
      if (player) RaiseGuarded(FOwner.OnMessage, std::ref(*player), event.Data.data(), event.Data.size());
      return;
    case TEvent::TKind::Lost:
      RaiseGuarded(FOwner.OnSessionLost);
      return;
  }
}

bool TDXPlay::TImpl::SendTo(ENetPeer* peer, const TBytes& bytes) {
  ENetPacket* const packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (!packet) return false;
  if (enet_peer_send(peer, 0, packet) != 0) {
    enet_packet_destroy(packet);
    return false;
  }
  return true;
}

bool TDXPlay::TImpl::Send(TDPID toID, const void* data, std::size_t size) {
  const bool known = toID == 0 || std::any_of(FPlayers.begin(), FPlayers.end(),
                                              [&](const auto& p) { return p->ID == toID; });
  if (!known || (FState != TState::Host && FState != TState::Client)) return false;
  if (toID == FLocalID) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    Queue({TEvent::TKind::Message, FLocalID, {}, TBytes(bytes, bytes + size)});
    return true;
  }
  bool sent = true;
  if (FState == TState::Client) {
    sent = SendTo(FServer, session::BuildData(toID, data, size));
  } else {
    // A player whose departure waits in the queue is known to the game but already gone from the host.
    bool reached = toID == 0;
    bool failed = false;
    const TBytes packet = session::BuildData(FLocalID, data, size);
    for (const TRemote& remote : FRemotes) {
      if (remote.Member.ID != 0 && (toID == 0 || remote.Member.ID == toID)) {
        reached = true;
        failed = !SendTo(remote.Peer, packet) || failed;
      }
    }
    sent = reached && !failed;
  }
  enet_host_flush(FHost);
  return sent;
}

// ---- the client's side

void TDXPlay::TImpl::ClientEvent(const ENetEvent& event) {
  if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
    if (FState == TState::Client) Queue({TEvent::TKind::Lost});
    if (FState == TState::Client) FState = TState::Lost;
    return;
  }
  if (event.type != ENET_EVENT_TYPE_RECEIVE || FState != TState::Client) return;
  const std::optional<TPacket> packet = session::ParsePacket({event.packet->data, event.packet->dataLength});
  if (packet) ClientReceive(*packet);
}

void TDXPlay::TImpl::ClientReceive(const TPacket& packet) {
  switch (packet.Kind) {
    case TPacketKind::Data:
      Queue({TEvent::TKind::Message, packet.ID, {}, packet.Payload});
      return;
    case TPacketKind::Joined:
      Queue({TEvent::TKind::Add, packet.ID, packet.Name, {}});
      return;
    case TPacketKind::Left:
      Queue({TEvent::TKind::Delete, packet.ID, {}, {}});
      // The session ends with its host; its departure is the last word and no loss.
      if (packet.ID == FHostID) FState = TState::Ended;
      return;
    default:
      return;
  }
}

// ---- finding sessions

std::vector<TDXPlaySession> TDXPlay::TImpl::EnumSessions() {
  InitialiseEnet();
  std::vector<ENetAddress> targets;
  if (FProvider == 0) {
    targets = session::LocalNetworkTargets(FPorts);
  } else {
    if (!FOwner.AskHostAddress) throw EDXPlayCancel();
    const std::optional<std::string> address = FOwner.AskHostAddress(FLastAddress);
    if (!address) throw EDXPlayCancel();
    FLastAddress = *address;
    targets = session::AddressTargets(FLastAddress, FPorts);
  }
  std::vector<TDXPlaySession> sessions =
      session::FindSessions(FApplication, targets, SearchWait, [this] { ServiceOthers(); });
  std::erase_if(sessions, [](const TDXPlaySession& s) { return s.PlayerCount >= s.MaxPlayers; });
  return sessions;
}

std::vector<std::string> TDXPlay::TImpl::EnumPlayers(const TDXPlaySession& session) {
  InitialiseEnet();
  return session::FindPlayers(FApplication, session, PlayersWait, [this] { ServiceOthers(); });
}

}  // namespace tarnvik
