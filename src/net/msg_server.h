// The host's half of the protocol: it keeps the fixed messages, collects a frame's records in lists of fixed
// capacity, keeps the text table through which texts travel as 11-bit indices, builds each message on
// request and reads what the clients send.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/color.h"
#include "base/random.h"
#include "net/net_records.h"

namespace tarnvik {

struct TTextSlot {
  std::uint16_t RefCount = 0;
  bool Used = false;  // held by the snapshot being built
  std::string Text;
};

class TMsgServer {
 public:
  // The seed serves the rare case in which every text slot is taken.
  explicit TMsgServer(std::uint64_t seed = 0) : FRandom(seed) {}

  // The content of the fixed messages; the caller fills it before asking for the message.
  std::array<std::uint16_t, 4> Version{};
  std::uint16_t FrameTime = 0;
  std::string StageInName;
  TColor BackgroundColor = 0;
  bool BackgroundTileX = false;
  bool BackgroundTileY = false;
  std::string BackgroundName;
  // The map as every client holds it, by GridIndex.
  std::array<std::uint8_t, GridSize> GroundGrid{};
  std::array<std::uint8_t, GridSize> WallGrid{};
  std::array<std::uint8_t, GridSize> FireGrid{};
  std::string ChatText;  // GBK
  TColor ChatColor = 0;

  void Add_BGSprite(const TSpriteRecord& rec);
  void Add_FGSprite(const TSpriteRecord& rec);
  void Add_MapChange(const TChangeRecord& rec) { FLists.MapChanges.Add(rec); }
  void Add_FireChange(const TChangeRecord& rec) { FLists.FireChanges.Add(rec); }
  void Add_ExploseData(const TChangeRecord& rec) { FLists.Explosions.Add(rec); }
  void Add_PlayerInf(const TPlayerInfRecord& rec) { FLists.PlayerInfs.Add(rec); }
  void Add_SoundData(std::uint16_t index) { FLists.Sounds.Add(index); }

  // The table slot of a text, of which the first 32 bytes count; a text new to the table is queued for the
  // clients.
  std::uint16_t Get_TextIndex(std::string_view text);

  // Drops what the frame queued; the text table keeps its entries.
  void ClearAll();

  // The finished message, valid until the next call; empty when there is nothing to send or the host does
  // not send the kind.
  TByteSpan GetMessage(int kind);

  // Reads one client message: its kind, or mkNone when it is refused.
  int Receive(TByteSpan data);
  int LastKind() const { return FLastKind; }
  // What the last accepted text request is answered with; empty when nothing.
  TByteSpan TextReply() const { return FReply; }
  std::uint16_t InputWord() const { return FInputWord; }

  int MapChangeCount() const { return FLists.MapChanges.Count(); }
  int FireChangeCount() const { return FLists.FireChanges.Count(); }
  int ExplosionCount() const { return FLists.Explosions.Count(); }
  int BGCount() const { return FLists.BGSprites.Count(); }
  bool SpriteListFull(bool foreground) const {
    return (foreground ? FLists.FGSprites : FLists.BGSprites).Full();
  }
  int FGCount() const { return FLists.FGSprites.Count(); }
  int SoundCount() const { return FLists.Sounds.Count(); }
  int TextCount() const { return FTextCount; }
  const TTextSlot& TextSlot(int index) const { return FTextTable.at(static_cast<std::size_t>(index)); }

 private:
  void BuildPlayerInfs();
  void BuildMapChanges();
  void BuildSprites();
  void BuildSounds();
  void BuildTextData();
  void BuildChat();
  void AgeTextTable();
  void ReleaseText(const TSpriteRecord& rec);
  void ReceiveTextRequest(TByteReader& in, int count);

  TRandom FRandom;
  TFrameLists FLists;
  std::array<TTextSlot, TextSlotCount> FTextTable{};
  TBytes FTextQueue;  // records in wire form
  int FTextCount = 0;
  int FReplyCount = 0;
  TBytes FReply;
  int FLastKind = mkNone;
  std::uint16_t FInputWord = 0;
  TBytes FBuffer;
};

}  // namespace tarnvik
