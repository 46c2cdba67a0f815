// The session layer's own packets: those that carry players in and out and the game's messages through
// the host, and the search queries that any program may send to a host's port. Parsing checks every
// field, so what comes out is safe to act on.
#pragma once

#include "base/bytes.h"
#include "platform/session/dx_play.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnvik::session {

// What a client's connection request carries, so that other programs' peers are turned away at once.
inline constexpr std::uint32_t ConnectMagic = 0x31564B54;

enum class TPacketKind : std::uint8_t {
  Hello = 1,  // client: application, session instance, player name
  Welcome,    // host: the client's own ID, the session name and every player
  Refuse,     // host: why the client may not join
  Joined,     // host: a new player
  Left,       // host: a player that left; the host's own ID ends the session
  Data,  // a game message; the ID is the target when a client sends it, the true sender when the host does
};

enum class TRefusal : std::uint8_t { Full = 1, BadName, OtherSession };

struct TMember {
  TDPID ID = 0;
  std::string Name;
};

// One parsed packet; only the fields of its kind are filled.
struct TPacket {
  TPacketKind Kind = TPacketKind::Hello;
  TDXPlayGuid Application{};
  std::uint64_t Instance = 0;
  TDPID ID = 0;
  std::string Name;         // a player's name
  std::string SessionName;  // UTF-8
  std::vector<TMember> Players;
  TRefusal Refusal = TRefusal::Full;
  TBytes Payload;
};

TBytes BuildHello(const TDXPlayGuid& application, std::uint64_t instance, std::string_view name);
TBytes BuildWelcome(TDPID yourID, std::string_view sessionName, const std::vector<TMember>& players);
TBytes BuildRefuse(TRefusal refusal);
TBytes BuildJoined(const TMember& member);
TBytes BuildLeft(TDPID id);
TBytes BuildData(TDPID id, const void* data, std::size_t size);

// Nullopt for anything malformed: an unknown kind, a short or long packet, a name that may not be a
// player's (but in a greeting, which the host answers), an ID of 0 or below, more than MaxPlayers players, a
// payload of a size that may not be sent.
std::optional<TPacket> ParsePacket(TByteSpan bytes);

// Queries travel outside the connections, so they carry a mark and the application of their own. A query
// is padded to the size of the largest answer, so a forged sender gains nothing by the reply.
enum class TQueryKind : std::uint8_t { Sessions = 1, SessionAnswer, Players, PlayersAnswer };

inline constexpr std::size_t QuerySize = 320;
inline constexpr std::size_t MaxListedSessionName = 255;  // GBK bytes

struct TQuery {
  TQueryKind Kind = TQueryKind::Sessions;
  TDXPlayGuid Application{};
  std::uint64_t Instance = 0;      // Players and both answers
  int MaxPlayers = 0;              // SessionAnswer
  int PlayerCount = 0;             // SessionAnswer
  std::string SessionName;         // SessionAnswer, UTF-8
  std::vector<std::string> Names;  // PlayersAnswer
};

TBytes BuildQuery(const TQuery& query);
std::optional<TQuery> ParseQuery(TByteSpan bytes);

}  // namespace tarnvik::session
