// The session layer's own packets, as any peer or any program on the network may send them. Whatever a
// reader accepts must be what the host would act on safely, and must read back the same once rebuilt.
#include <cstdint>
#include <cstdlib>

#include "platform/session/session_wire.h"

namespace {

using namespace tarnvik;
using namespace tarnvik::session;

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckPacket(const TPacket& packet) {
  for (const TMember& member : packet.Players) Check(member.ID > 0 && TDXPlay::ValidPlayerName(member.Name));
  Check(packet.Players.size() <= TDXPlay::MaxPlayers);
  switch (packet.Kind) {
    case TPacketKind::Welcome:
      Check(!packet.Players.empty() && packet.ID > 0);
      Check(ParsePacket(BuildWelcome(packet.ID, packet.SessionName, packet.Players)).has_value());
      break;
    case TPacketKind::Joined:
      Check(packet.ID > 0 && TDXPlay::ValidPlayerName(packet.Name));
      Check(ParsePacket(BuildJoined({packet.ID, packet.Name}))->Name == packet.Name);
      break;
    case TPacketKind::Data: {
      Check(packet.Payload.size() >= TDXPlay::MinMessageSize &&
            packet.Payload.size() <= TDXPlay::MaxMessageSize);
      const auto again = ParsePacket(BuildData(packet.ID, packet.Payload.data(), packet.Payload.size()));
      Check(again && again->Payload == packet.Payload && again->ID == packet.ID);
      break;
    }
    default:
      break;
  }
}

void CheckQuery(const TQuery& query) {
  if (query.Kind == TQueryKind::SessionAnswer) {
    Check(query.PlayerCount >= 1 && query.PlayerCount <= query.MaxPlayers &&
          query.MaxPlayers <= TDXPlay::MaxPlayers);
  }
  for (const std::string& name : query.Names) Check(TDXPlay::ValidPlayerName(name));
  Check(query.Names.size() <= TDXPlay::MaxPlayers);
  Check(ParseQuery(BuildQuery(query)).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const TByteSpan bytes(data, size);
  if (const auto packet = ParsePacket(bytes)) CheckPacket(*packet);
  if (const auto query = ParseQuery(bytes)) CheckQuery(*query);
  return 0;
}
