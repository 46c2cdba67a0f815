#include "net/msg_server.h"

#include <algorithm>
#include <limits>

#include "net/wire_records.h"

namespace tarnvik {

namespace {

void WriteName(TByteWriter& out, std::string_view name) {
  out.ShortString(name, PictureNameLength);
}

// A text shown in every frame would otherwise wrap to 0 after some twenty minutes and look unused.
std::uint16_t SaturatedIncrement(std::uint16_t count) {
  return static_cast<std::uint16_t>(std::min<int>(count + 1, 0xFFFF));
}

}  // namespace

void TMsgServer::Add_BGSprite(const TSpriteRecord& rec) {
  FLists.BGSprites.Add(rec);
}

void TMsgServer::Add_FGSprite(const TSpriteRecord& rec) {
  FLists.FGSprites.Add(rec);
}

std::uint16_t TMsgServer::Get_TextIndex(std::string_view text) {
  text = text.substr(0, TextLength);
  if (text.empty()) throw ENetListError("Get_TextIndex cannot be empty string!");
  int freeSlot = -1;
  for (int index = 0; index < TextSlotCount; ++index) {
    TTextSlot& slot = FTextTable[static_cast<std::size_t>(index)];
    if (slot.Text == text) {
      slot.RefCount = SaturatedIncrement(slot.RefCount);
      slot.Used = true;
      return static_cast<std::uint16_t>(index);
    }
    if (freeSlot < 0 && slot.RefCount == 0 && !slot.Used) freeSlot = index;
  }
  // Every slot is referenced: take one that no snapshot in progress holds. One always exists, since only
  // the records of the snapshot being built hold slots, at most two lists of 200.
  while (freeSlot < 0) {
    const int drawn = FRandom(TextSlotCount);
    if (!FTextTable[static_cast<std::size_t>(drawn)].Used) freeSlot = drawn;
  }
  if (FTextCount >= ListCapacity) throw ENetListError("Add_TextData overflow!");
  TByteWriter record;
  WriteTextRecord(record, freeSlot, text);
  FTextQueue.insert(FTextQueue.end(), record.Data().begin(), record.Data().end());
  ++FTextCount;
  TTextSlot& slot = FTextTable[static_cast<std::size_t>(freeSlot)];
  slot.Text = text;
  slot.RefCount = SaturatedIncrement(slot.RefCount);
  slot.Used = true;
  return static_cast<std::uint16_t>(freeSlot);
}

void TMsgServer::ClearAll() {
  // Dropped snapshot records no longer hold their texts' slots.
  for (const auto* list : {&FLists.BGSprites, &FLists.FGSprites}) {
    for (const TSpriteRecord& rec : *list) ReleaseText(rec);
  }
  FLists.PlayerInfs.Clear();
  FLists.MapChanges.Clear();
  FLists.FireChanges.Clear();
  FLists.Explosions.Clear();
  FLists.BGSprites.Clear();
  FLists.FGSprites.Clear();
  FLists.Sounds.Clear();
  FTextQueue.clear();
  FTextCount = 0;
  FReplyCount = 0;
  FReply.clear();
}

TByteSpan TMsgServer::GetMessage(int kind) {
  FBuffer.clear();
  TByteWriter out;
  switch (kind) {
    case mkVersion:
      out.U8(mkVersion);
      out.U8(0);
      for (const std::uint16_t word : Version) out.U16(word);
      break;
    case mkPlayerInf:
      BuildPlayerInfs();
      return FBuffer;
    case mkFrame:
      out.U8(mkFrame);
      out.U8(0);
      out.U16(FrameTime);
      break;
    case mkStageInPicture:
      out.U8(mkStageInPicture);
      out.Zeros(7);
      WriteName(out, StageInName);
      break;
    case mkBackground:
      out.U8(mkBackground);
      out.U8(0);
      out.U32(BackgroundColor);
      out.U8(BackgroundTileX);
      out.U8(BackgroundTileY);
      WriteName(out, BackgroundName);
      break;
    case mkMapData:
      out.U8(mkMapData);
      out.U8(0);
      out.Bytes(GroundGrid);
      out.Bytes(WallGrid);
      out.Bytes(FireGrid);
      break;
    case mkMapChanges:
      BuildMapChanges();
      return FBuffer;
    case mkSprites:
      BuildSprites();
      return FBuffer;
    case mkSounds:
      BuildSounds();
      return FBuffer;
    case mkTextData:
      BuildTextData();
      return FBuffer;
    case mkMapReset:
      GroundGrid.fill(EmptyGridCell);
      WallGrid.fill(EmptyGridCell);
      FireGrid.fill(0);
      out.U8(mkMapReset);
      out.Zeros(3);
      break;
    case mkChat:
      BuildChat();
      return FBuffer;
    default:
      return {};
  }
  FBuffer = out.Data();
  return FBuffer;
}

void TMsgServer::BuildPlayerInfs() {
  if (FLists.PlayerInfs.Count() == 0) return;
  TByteWriter out;
  out.U8(mkPlayerInf);
  out.U8(static_cast<std::uint8_t>(FLists.PlayerInfs.Count()));
  for (const TPlayerInfRecord& rec : FLists.PlayerInfs) WritePlayerInf(out, rec);
  FLists.PlayerInfs.Clear();
  FBuffer = out.Data();
}

void TMsgServer::BuildMapChanges() {
  if (FLists.MapChanges.Count() + FLists.FireChanges.Count() + FLists.Explosions.Count() == 0) return;
  TByteWriter out;
  out.U8(mkMapChanges);
  out.U8(static_cast<std::uint8_t>(FLists.MapChanges.Count()));
  out.U8(static_cast<std::uint8_t>(FLists.FireChanges.Count()));
  out.U8(static_cast<std::uint8_t>(FLists.Explosions.Count()));
  for (const auto* list : {&FLists.MapChanges, &FLists.FireChanges, &FLists.Explosions}) {
    for (const TChangeRecord& rec : *list) WriteChange(out, rec);
  }
  FLists.MapChanges.Clear();
  FLists.FireChanges.Clear();
  FLists.Explosions.Clear();
  FBuffer = out.Data();
}

void TMsgServer::BuildSprites() {
  if (FLists.BGSprites.Count() + FLists.FGSprites.Count() == 0) return;
  TByteWriter out;
  out.U8(mkSprites);
  out.U8(static_cast<std::uint8_t>(FLists.BGSprites.Count()));
  out.U8(static_cast<std::uint8_t>(FLists.FGSprites.Count()));
  out.U8(0);
  for (const auto* list : {&FLists.BGSprites, &FLists.FGSprites}) {
    for (const TSpriteRecord& rec : *list) {
      WriteSprite(out, rec);
      ReleaseText(rec);
    }
  }
  FLists.BGSprites.Clear();
  FLists.FGSprites.Clear();
  FBuffer = out.Data();
}

// The slot is no longer held by a snapshot in progress.
void TMsgServer::ReleaseText(const TSpriteRecord& rec) {
  if (rec.IsText && rec.Frame < TextSlotCount) FTextTable[rec.Frame].Used = false;
}

void TMsgServer::BuildSounds() {
  if (FLists.Sounds.Count() == 0) return;
  TByteWriter out;
  out.U8(mkSounds);
  out.U8(static_cast<std::uint8_t>(FLists.Sounds.Count()));
  for (const std::uint16_t sound : FLists.Sounds) out.U16(sound);
  FLists.Sounds.Clear();
  FBuffer = out.Data();
}

void TMsgServer::BuildTextData() {
  if (FTextCount > 0) {
    TByteWriter out;
    out.U8(mkTextData);
    out.U8(static_cast<std::uint8_t>(FTextCount));
    out.Bytes(FTextQueue);
    FBuffer = out.Data();
  }
  FTextQueue.clear();
  FTextCount = 0;
  AgeTextTable();
}

// Lowers every count by the smallest, so that the least-used slots come free again.
void TMsgServer::AgeTextTable() {
  int least = std::numeric_limits<int>::max();
  for (const TTextSlot& slot : FTextTable) least = std::min<int>(least, slot.RefCount);
  if (least == 0) return;
  for (TTextSlot& slot : FTextTable) slot.RefCount = static_cast<std::uint16_t>(slot.RefCount - least);
}

void TMsgServer::BuildChat() {
  FBuffer = BuildChatMessage(ChatText, ChatColor);
}

int TMsgServer::Receive(TByteSpan data) {
  FLastKind = mkNone;
  if (data.empty()) return FLastKind;
  const std::size_t size = data.size();
  TByteReader in(data);
  const int kind = in.U8();
  switch (kind) {
    case mkFrame:
      if (size < 4) return FLastKind;
      break;
    case mkTextRequest: {
      if (size < 2) return FLastKind;
      const int count = in.U8();
      if (size < 2U + 2U * count) return FLastKind;
      ReceiveTextRequest(in, count);
      break;
    }
    case mkInput:
      if (size < 4) return FLastKind;
      in.Skip(1);
      FInputWord = in.U16();
      break;
    case mkChat:
      if (size < 6) return FLastKind;
      in.Skip(1);
      ChatColor = in.U32();
      ChatText = AsText(in.Bytes(in.Remaining()));
      break;
    default:
      return FLastKind;
  }
  FLastKind = kind;
  return FLastKind;
}

void TMsgServer::ReceiveTextRequest(TByteReader& in, int count) {
  FReplyCount = 0;
  const int taken = std::min(count, ListCapacity);
  TByteWriter records;
  for (int i = 0; i < taken; ++i) {
    const int index = in.U16() & 0x7FF;
    // A slot outside the table or never filled has nothing to answer with.
    if (index >= TextSlotCount) continue;
    const TTextSlot& slot = FTextTable[static_cast<std::size_t>(index)];
    if (slot.Text.empty()) continue;
    WriteTextRecord(records, index, slot.Text);
    ++FReplyCount;
  }
  FReply.clear();
  if (FReplyCount == 0) return;
  TByteWriter out;
  out.U8(mkTextData);
  out.U8(static_cast<std::uint8_t>(FReplyCount));
  out.Bytes(records.Data());
  FReply = out.Data();
}

}  // namespace tarnvik
