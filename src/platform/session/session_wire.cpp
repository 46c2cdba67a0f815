#include "platform/session/session_wire.h"

#include "base/text.h"

#include <algorithm>

namespace tarnvik::session {

namespace {

constexpr std::array<std::uint8_t, 4> QueryMark = {'T', 'V', 'K', 'Q'};

void WriteU64(TByteWriter& writer, std::uint64_t value) {
  writer.U32(static_cast<std::uint32_t>(value));
  writer.U32(static_cast<std::uint32_t>(value >> 32));
}

std::uint64_t ReadU64(TByteReader& reader) {
  const std::uint64_t low = reader.U32();
  return low | (std::uint64_t{reader.U32()} << 32);
}

void WriteText(TByteWriter& writer, std::string_view text) {
  writer.U8(static_cast<std::uint8_t>(text.size()));
  writer.Bytes(AsBytes(text));
}

std::string ReadText(TByteReader& reader) {
  const std::size_t length = reader.U8();
  return std::string(AsText(reader.Bytes(length)));
}

// Player names must pass the same test on every machine, or a host could hand clients what the host
// itself would never admit.
std::string ReadName(TByteReader& reader) {
  std::string name = ReadText(reader);
  if (!TDXPlay::ValidPlayerName(name)) throw EReadError("bad player name");
  return name;
}

void WriteSessionName(TByteWriter& writer, std::string_view utf8) {
  WriteText(writer, CutGbk(Utf8ToGbk(utf8), MaxListedSessionName));
}

std::string ReadSessionName(TByteReader& reader) {
  return GbkToUtf8(ReadText(reader));
}

TDPID ReadID(TByteReader& reader) {
  const TDPID id = reader.I32();
  if (id <= 0) throw EReadError("bad player ID");
  return id;
}

void WriteGuid(TByteWriter& writer, const TDXPlayGuid& guid) {
  writer.Bytes(guid);
}

TDXPlayGuid ReadGuid(TByteReader& reader) {
  TDXPlayGuid guid{};
  const TByteSpan bytes = reader.Bytes(guid.size());
  std::copy(bytes.begin(), bytes.end(), guid.begin());
  return guid;
}

TByteWriter Start(TPacketKind kind) {
  TByteWriter writer;
  writer.U8(static_cast<std::uint8_t>(kind));
  return writer;
}

void ParseFields(TByteReader& reader, TPacket& packet) {
  switch (packet.Kind) {
    case TPacketKind::Hello:
      packet.Application = ReadGuid(reader);
      packet.Instance = ReadU64(reader);
      packet.Name = ReadText(reader);  // the host checks it, to tell the client why it may not join
      break;
    case TPacketKind::Welcome: {
      packet.ID = ReadID(reader);
      packet.SessionName = ReadSessionName(reader);
      const int count = reader.U8();
      if (count < 1 || count > TDXPlay::MaxPlayers) throw EReadError("bad player count");
      for (int index = 0; index < count; ++index) {
        const TDPID id = ReadID(reader);
        packet.Players.push_back({id, ReadName(reader)});
      }
      break;
    }
    case TPacketKind::Refuse: {
      const std::uint8_t refusal = reader.U8();
      if (refusal < 1 || refusal > 3) throw EReadError("bad refusal");
      packet.Refusal = static_cast<TRefusal>(refusal);
      break;
    }
    case TPacketKind::Joined:
      packet.ID = ReadID(reader);
      packet.Name = ReadName(reader);
      break;
    case TPacketKind::Left:
      packet.ID = ReadID(reader);
      break;
    case TPacketKind::Data: {
      const std::int32_t id = reader.I32();
      if (id < 0) throw EReadError("bad player ID");
      packet.ID = id;
      const std::size_t size = reader.Remaining();
      if (size < TDXPlay::MinMessageSize || size > TDXPlay::MaxMessageSize) throw EReadError("bad size");
      const TByteSpan payload = reader.Bytes(size);
      packet.Payload.assign(payload.begin(), payload.end());
      break;
    }
    default:
      throw EReadError("unknown packet");
  }
}

}  // namespace

TBytes BuildHello(const TDXPlayGuid& application, std::uint64_t instance, std::string_view name) {
  TByteWriter writer = Start(TPacketKind::Hello);
  WriteGuid(writer, application);
  WriteU64(writer, instance);
  WriteText(writer, name.substr(0, 255));
  return writer.Data();
}

TBytes BuildWelcome(TDPID yourID, std::string_view sessionName, const std::vector<TMember>& players) {
  TByteWriter writer = Start(TPacketKind::Welcome);
  writer.I32(yourID);
  WriteSessionName(writer, sessionName);
  writer.U8(static_cast<std::uint8_t>(players.size()));
  for (const TMember& member : players) {
    writer.I32(member.ID);
    WriteText(writer, member.Name);
  }
  return writer.Data();
}

TBytes BuildRefuse(TRefusal refusal) {
  TByteWriter writer = Start(TPacketKind::Refuse);
  writer.U8(static_cast<std::uint8_t>(refusal));
  return writer.Data();
}

TBytes BuildJoined(const TMember& member) {
  TByteWriter writer = Start(TPacketKind::Joined);
  writer.I32(member.ID);
  WriteText(writer, member.Name);
  return writer.Data();
}

TBytes BuildLeft(TDPID id) {
  TByteWriter writer = Start(TPacketKind::Left);
  writer.I32(id);
  return writer.Data();
}

TBytes BuildData(TDPID id, const void* data, std::size_t size) {
  TByteWriter writer = Start(TPacketKind::Data);
  writer.I32(id);
  writer.Bytes({static_cast<const std::uint8_t*>(data), size});
  return writer.Data();
}

std::optional<TPacket> ParsePacket(TByteSpan bytes) {
  try {
    TByteReader reader(bytes);
    TPacket packet;
    packet.Kind = static_cast<TPacketKind>(reader.U8());
    ParseFields(reader, packet);
    if (reader.Remaining() != 0) return std::nullopt;
    return packet;
  } catch (const EReadError&) {
    return std::nullopt;
  }
}

TBytes BuildQuery(const TQuery& query) {
  TByteWriter writer;
  writer.Bytes(QueryMark);
  writer.U8(static_cast<std::uint8_t>(query.Kind));
  WriteGuid(writer, query.Application);
  WriteU64(writer, query.Instance);
  switch (query.Kind) {
    case TQueryKind::SessionAnswer:
      writer.U8(static_cast<std::uint8_t>(query.MaxPlayers));
      writer.U8(static_cast<std::uint8_t>(query.PlayerCount));
      WriteSessionName(writer, query.SessionName);
      break;
    case TQueryKind::PlayersAnswer:
      writer.U8(static_cast<std::uint8_t>(query.Names.size()));
      for (const std::string& name : query.Names) WriteText(writer, name);
      break;
    case TQueryKind::Sessions:
    case TQueryKind::Players:
      writer.Zeros(QuerySize - writer.Data().size());
      break;
  }
  return writer.Data();
}

std::optional<TQuery> ParseQuery(TByteSpan bytes) {
  try {
    TByteReader reader(bytes);
    const TByteSpan mark = reader.Bytes(QueryMark.size());
    if (!std::equal(mark.begin(), mark.end(), QueryMark.begin())) return std::nullopt;
    TQuery query;
    query.Kind = static_cast<TQueryKind>(reader.U8());
    query.Application = ReadGuid(reader);
    query.Instance = ReadU64(reader);
    switch (query.Kind) {
      case TQueryKind::Sessions:
      case TQueryKind::Players:
        // Short queries could make a host answer more than it was sent.
        if (bytes.size() != QuerySize) return std::nullopt;
        return query;
      case TQueryKind::SessionAnswer:
        query.MaxPlayers = reader.U8();
        query.PlayerCount = reader.U8();
        if (query.MaxPlayers < 1 || query.MaxPlayers > TDXPlay::MaxPlayers) return std::nullopt;
        if (query.PlayerCount < 1 || query.PlayerCount > query.MaxPlayers) return std::nullopt;
        query.SessionName = ReadSessionName(reader);
        break;
      case TQueryKind::PlayersAnswer: {
        const int count = reader.U8();
        if (count > TDXPlay::MaxPlayers) return std::nullopt;
        for (int index = 0; index < count; ++index) query.Names.push_back(ReadName(reader));
        break;
      }
      default:
        return std::nullopt;
    }
    if (reader.Remaining() != 0) return std::nullopt;
    return query;
  } catch (const EReadError&) {
    return std::nullopt;
  }
}

}  // namespace tarnvik::session
