// A client's half of the protocol: it reads the host's messages into copies and record lists from which the
// client's frame is drawn, caches the table's texts, queues requests for unknown ones and builds the
// client's own messages.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/bytes.h"
#include "base/color.h"
#include "net/net_records.h"

namespace tarnvik {

class TMsgClient {
 public:
  enum class TTextState : std::uint8_t { Unknown, Requested, Known };

  // Reads one host message: its kind, or mkNone when it is refused. A refused message changes nothing.
  int Receive(TByteSpan data);
  int LastKind() const { return FLastKind; }

  // The cached text of a table slot, or empty; an unknown slot is queued for a request.
  std::string GetText(int index);

  TByteSpan BuildFrame();
  TByteSpan BuildInput(std::uint16_t inputWord);
  // Empty when nothing is queued.
  TByteSpan BuildTextRequest();
  TByteSpan BuildChat();

  const std::array<std::uint16_t, 4>& Version() const { return FVersion; }
  std::uint16_t FrameTime() const { return FFrameTime; }
  const std::string& StageInName() const { return FStageInName; }
  TColor BackgroundColor() const { return FBackgroundColor; }
  const std::string& BackgroundName() const { return FBackgroundName; }
  const std::array<std::uint8_t, GridSize>& GroundGrid() const { return FGroundGrid; }
  const std::array<std::uint8_t, GridSize>& WallGrid() const { return FWallGrid; }
  const std::array<std::uint8_t, GridSize>& FireGrid() const { return FFireGrid; }

  const TRecordList<TPlayerInfRecord>& PlayerInfs() const { return FLists.PlayerInfs; }
  const TRecordList<TChangeRecord>& MapChanges() const { return FLists.MapChanges; }
  const TRecordList<TChangeRecord>& FireChanges() const { return FLists.FireChanges; }
  const TRecordList<TChangeRecord>& Explosions() const { return FLists.Explosions; }
  const TRecordList<TSpriteRecord>& BGSprites() const { return FLists.BGSprites; }
  const TRecordList<TSpriteRecord>& FGSprites() const { return FLists.FGSprites; }
  const TRecordList<std::uint16_t>& Sounds() const { return FLists.Sounds; }
  int RequestCount() const { return FRequestCount; }

  std::string ChatText;  // GBK
  TColor ChatColor = 0;

 private:
  struct TTextSlot {
    TTextState State = TTextState::Unknown;
    std::string Text;
  };

  bool ReceivePlayerInfs(TByteReader& in, std::size_t size);
  bool ReceiveMapChanges(TByteReader& in, std::size_t size);
  bool ReceiveSprites(TByteReader& in, std::size_t size);
  bool ReceiveSounds(TByteReader& in, std::size_t size);
  bool ReceiveTexts(TByteReader& in, std::size_t size);
  void ReceiveBackground(TByteReader& in);

  int FLastKind = mkNone;
  std::array<std::uint16_t, 4> FVersion{};
  std::uint16_t FFrameTime = 0;
  std::string FStageInName;
  TColor FBackgroundColor = 0;
  std::string FBackgroundName;
  std::array<std::uint8_t, GridSize> FGroundGrid{};
  std::array<std::uint8_t, GridSize> FWallGrid{};
  std::array<std::uint8_t, GridSize> FFireGrid{};
  TFrameLists FLists;
  std::array<TTextSlot, TextSlotCount> FTextCache{};
  std::array<std::uint16_t, ListCapacity> FRequests{};
  int FRequestCount = 0;
  TBytes FBuffer;
};

}  // namespace tarnvik
