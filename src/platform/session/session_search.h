// Finding sessions without joining them: queries to every port that a host may listen on, answered by
// the hosts themselves, collected for a bounded time.
#pragma once

#include "platform/session/dx_play.h"

#include <enet/enet.h>

#include <functional>
#include <string>
#include <vector>

namespace tarnvik::session {

// Every port of the range on this machine and on the broadcast address of each local network.
std::vector<ENetAddress> LocalNetworkTargets(const TDXPlayPorts& ports);
// Every port of the range on one machine, or one port when the text names it ("host:port"). Throws
// EDXPlayError for an address that cannot be resolved.
std::vector<ENetAddress> AddressTargets(const std::string& text, const TDXPlayPorts& ports);

// `idle` runs often while they wait.
std::vector<TDXPlaySession> FindSessions(const TDXPlayGuid& application,
                                         const std::vector<ENetAddress>& targets, int milliseconds,
                                         const std::function<void()>& idle);
std::vector<std::string> FindPlayers(const TDXPlayGuid& application, const TDXPlaySession& session,
                                     int milliseconds, const std::function<void()>& idle);

// "a.b.c.d:port" and back; false for text that is not one.
std::string FormatAddress(const ENetAddress& address);
bool ParseAddress(const std::string& text, ENetAddress& address);

}  // namespace tarnvik::session
