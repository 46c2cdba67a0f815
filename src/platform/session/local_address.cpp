#include "platform/session/local_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <array>
#include <memory>

namespace tarnvik {
namespace {

// Nothing for a loopback address.
std::optional<std::string> Dotted(const sockaddr* address) {
  if (address == nullptr || address->sa_family != AF_INET) return std::nullopt;
  const in_addr& ip = reinterpret_cast<const sockaddr_in*>(address)->sin_addr;
  if ((ntohl(ip.s_addr) >> 24) == IN_LOOPBACKNET) return std::nullopt;
  std::array<char, INET_ADDRSTRLEN> text{};
  if (inet_ntop(AF_INET, &ip, text.data(), text.size()) == nullptr) return std::nullopt;
  return std::string(text.data());
}

std::optional<std::string> AddressOfOwnName() {
  std::array<char, 256> name{};
  if (gethostname(name.data(), name.size() - 1) != 0) return std::nullopt;
  addrinfo hints{};
  hints.ai_family = AF_INET;
  addrinfo* found = nullptr;
  if (getaddrinfo(name.data(), nullptr, &hints, &found) != 0) return std::nullopt;
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, &freeaddrinfo);
  for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
    if (auto text = Dotted(entry->ai_addr)) return text;
  }
  return std::nullopt;
}

std::optional<std::string> AddressOfInterfaces() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return std::nullopt;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(interfaces, &freeifaddrs);
  for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next) {
    if ((entry->ifa_flags & IFF_UP) == 0) continue;
    if (auto text = Dotted(entry->ifa_addr)) return text;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalHostAddress() {
  if (auto text = AddressOfOwnName()) return text;
  return AddressOfInterfaces();
}

}  // namespace tarnvik
