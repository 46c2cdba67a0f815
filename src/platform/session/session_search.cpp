#include "platform/session/session_search.h"

#include "platform/session/session_wire.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <charconv>

namespace tarnvik::session {

namespace {

constexpr int ResendInterval = 150;

class TQuerySocket {
 public:
  TQuerySocket() : FSocket(enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM)) {
    if (FSocket == ENET_SOCKET_NULL) throw EDXPlayError("No socket for the search");
    enet_socket_set_option(FSocket, ENET_SOCKOPT_NONBLOCK, 1);
    enet_socket_set_option(FSocket, ENET_SOCKOPT_BROADCAST, 1);
    ENetAddress any{ENET_HOST_ANY, 0};
    if (enet_socket_bind(FSocket, &any) != 0) {
      enet_socket_destroy(FSocket);
      throw EDXPlayError("No socket for the search");
    }
  }
  ~TQuerySocket() { enet_socket_destroy(FSocket); }
  TQuerySocket(const TQuerySocket&) = delete;
  TQuerySocket& operator=(const TQuerySocket&) = delete;

  // A network that refuses one target must not keep the others from being asked.
  void Send(const ENetAddress& to, const TBytes& bytes) {
    ENetBuffer buffer{const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
    enet_socket_send(FSocket, &to, &buffer, 1);
  }

  // Sends `query` to every target, again while no answer has ended the wait, for a network may lose any
  // one datagram; calls `take` with each answer until it returns false or the time is up.
  template <typename TTake>
  void Ask(const std::vector<ENetAddress>& targets, const TBytes& query, int milliseconds,
           const std::function<void()>& idle, TTake take) {
    QElapsedTimer clock;
    clock.start();
    std::array<std::uint8_t, 2048> data{};
    qint64 nextSend = 0;
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
      if (clock.elapsed() >= nextSend && nextSend < milliseconds * 3 / 4) {
        for (const ENetAddress& target : targets) Send(target, query);
        nextSend += ResendInterval;
      }
      idle();
      enet_uint32 condition = ENET_SOCKET_WAIT_RECEIVE;
      // An interrupted wait is no answer; the clock still bounds the loop.
      if (enet_socket_wait(FSocket, &condition, static_cast<enet_uint32>(std::min<qint64>(left, 5))) != 0)
        continue;
      if ((condition & ENET_SOCKET_WAIT_RECEIVE) == 0) continue;
      ENetAddress from{};
      ENetBuffer buffer{data.data(), data.size()};
      const int size = enet_socket_receive(FSocket, &from, &buffer, 1);
      if (size <= 0) continue;
      const std::optional<TQuery> answer = ParseQuery({data.data(), static_cast<std::size_t>(size)});
      if (answer && !take(from, *answer)) return;
    }
  }

 private:
  ENetSocket FSocket;
};

std::vector<ENetAddress> EveryPort(enet_uint32 host, const TDXPlayPorts& ports) {
  std::vector<ENetAddress> targets;
  for (int index = 0; index < ports.Count; ++index) {
    targets.push_back({host, static_cast<enet_uint16>(ports.First + index)});
  }
  return targets;
}

}  // namespace

std::string FormatAddress(const ENetAddress& address) {
  std::array<char, INET_ADDRSTRLEN> text{};
  const in_addr host{address.host};
  inet_ntop(AF_INET, &host, text.data(), text.size());
  return std::string(text.data()) + ":" + std::to_string(address.port);
}

bool ParseAddress(const std::string& text, ENetAddress& address) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos) return false;
  unsigned port = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(text.data() + colon + 1, end, port);
  if (error != std::errc() || last != end || port == 0 || port > 65535) return false;
  in_addr host{};
  if (inet_pton(AF_INET, text.substr(0, colon).c_str(), &host) != 1) return false;
  address = {host.s_addr, static_cast<enet_uint16>(port)};
  return true;
}

std::vector<ENetAddress> LocalNetworkTargets(const TDXPlayPorts& ports) {
  std::vector<ENetAddress> targets = EveryPort(htonl(INADDR_LOOPBACK), ports);
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return targets;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    if ((flags & IFF_UP) == 0 || (flags & IFF_BROADCAST) == 0 || (flags & IFF_LOOPBACK) != 0) continue;
    if (!entry->ifa_broadaddr || entry->ifa_broadaddr->sa_family != AF_INET) continue;
    const auto* broadcast = reinterpret_cast<const sockaddr_in*>(entry->ifa_broadaddr);
    const std::vector<ENetAddress> more = EveryPort(broadcast->sin_addr.s_addr, ports);
    targets.insert(targets.end(), more.begin(), more.end());
  }
  freeifaddrs(interfaces);
  return targets;
}

std::vector<ENetAddress> AddressTargets(const std::string& text, const TDXPlayPorts& ports) {
  ENetAddress address{};
  if (ParseAddress(text, address)) return {address};
  // A name of the host alone: the text has no port, or what follows the colon is none.
  if (text.empty() || text.find(':') != std::string::npos ||
      enet_address_set_host(&address, text.c_str()) != 0) {
    throw EDXPlayError("Host '" + text + "' not found");
  }
  return EveryPort(address.host, ports);
}

std::vector<TDXPlaySession> FindSessions(const TDXPlayGuid& application,
                                         const std::vector<ENetAddress>& targets, int milliseconds,
                                         const std::function<void()>& idle) {
  TQuerySocket socket;
  const TBytes query = BuildQuery({.Kind = TQueryKind::Sessions, .Application = application});
  std::vector<TDXPlaySession> sessions;
  socket.Ask(targets, query, milliseconds, idle, [&](const ENetAddress& from, const TQuery& answer) {
    const bool known = std::any_of(sessions.begin(), sessions.end(),
                                   [&](const TDXPlaySession& s) { return s.Instance == answer.Instance; });
    if (answer.Kind == TQueryKind::SessionAnswer && answer.Application == application && !known) {
      sessions.push_back(
          {answer.SessionName, FormatAddress(from), answer.Instance, answer.PlayerCount, answer.MaxPlayers});
    }
    return true;
  });
  return sessions;
}

std::vector<std::string> FindPlayers(const TDXPlayGuid& application, const TDXPlaySession& session,
                                     int milliseconds, const std::function<void()>& idle) {
  ENetAddress host{};
  if (!ParseAddress(session.Address, host)) return {};
  TQuerySocket socket;
  const TBytes query =
      BuildQuery({.Kind = TQueryKind::Players, .Application = application, .Instance = session.Instance});
  std::vector<std::string> names;
  socket.Ask({host}, query, milliseconds, idle, [&](const ENetAddress&, const TQuery& answer) {
    if (answer.Kind != TQueryKind::PlayersAnswer || answer.Application != application ||
        answer.Instance != session.Instance) {
      return true;
    }
    names = answer.Names;
    return false;
  });
  return names;
}

}  // namespace tarnvik::session
