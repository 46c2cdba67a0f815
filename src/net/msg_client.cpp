#include "net/msg_client.h"

#include "net/wire_records.h"

namespace tarnvik {

namespace {

constexpr std::size_t PictureMessageSize = 72;
constexpr std::size_t MapDataSize = 2 + 3 * GridSize;

}  // namespace

int TMsgClient::Receive(TByteSpan data) {
  FLastKind = mkNone;
  if (data.empty()) return FLastKind;
  const std::size_t size = data.size();
  TByteReader in(data);
  const int kind = in.U8();
  bool accepted = false;
  switch (kind) {
    case mkVersion:
      if ((accepted = size >= 10)) {
        in.Skip(1);
        for (std::uint16_t& word : FVersion) word = in.U16();
      }
      break;
    case mkPlayerInf:
      accepted = ReceivePlayerInfs(in, size);
      break;
    case mkFrame:
      if ((accepted = size >= 4)) {
        in.Skip(1);
        FFrameTime = in.U16();
      }
      break;
    case mkStageInPicture:
      if ((accepted = size >= PictureMessageSize)) {
        in.Skip(7);
        FStageInName = in.ShortString(PictureNameLength);
      }
      break;
    case mkBackground:
      if ((accepted = size >= PictureMessageSize)) ReceiveBackground(in);
      break;
    case mkMapData:
      if ((accepted = size >= MapDataSize)) {
        in.Skip(1);
        for (auto* grid : {&FGroundGrid, &FWallGrid, &FFireGrid}) {
          const TByteSpan bytes = in.Bytes(GridSize);
          std::copy(bytes.begin(), bytes.end(), grid->begin());
        }
      }
      break;
    case mkMapChanges:
      accepted = ReceiveMapChanges(in, size);
      break;
    case mkSprites:
      accepted = ReceiveSprites(in, size);
      break;
    case mkSounds:
      accepted = ReceiveSounds(in, size);
      break;
    case mkTextData:
      accepted = ReceiveTexts(in, size);
      break;
    case mkMapReset:
      if ((accepted = size >= 4)) {
        FGroundGrid.fill(EmptyGridCell);
        FWallGrid.fill(EmptyGridCell);
        FFireGrid.fill(0);
      }
      break;
    case mkChat:
      if ((accepted = size >= 6)) {
        in.Skip(1);
        ChatColor = in.U32();
        ChatText = AsText(in.Bytes(in.Remaining()));
      }
      break;
    default:
      break;
  }
  if (accepted) FLastKind = kind;
  return FLastKind;
}

void TMsgClient::ReceiveBackground(TByteReader& in) {
  in.Skip(1);
  FBackgroundColor = in.U32();
  in.Skip(2);  // the tiling flags: a client draws what the host's map shows
  FBackgroundName = in.ShortString(PictureNameLength);
}

bool TMsgClient::ReceivePlayerInfs(TByteReader& in, std::size_t size) {
  if (size < 2) return false;
  const int count = in.U8();
  if (size < 2U + static_cast<std::size_t>(PlayerInfSize) * count) return false;
  FLists.PlayerInfs.Clear();
  for (int i = 0; i < count; ++i) FLists.PlayerInfs.TryAdd(ReadPlayerInf(in));
  return true;
}

bool TMsgClient::ReceiveMapChanges(TByteReader& in, std::size_t size) {
  if (size < 4) return false;
  const int counts[3] = {in.U8(), in.U8(), in.U8()};
  if (size < 4U + ChangeRecordSize * static_cast<std::size_t>(counts[0] + counts[1] + counts[2]))
    return false;
  TRecordList<TChangeRecord>* lists[3] = {&FLists.MapChanges, &FLists.FireChanges, &FLists.Explosions};
  for (int block = 0; block < 3; ++block) {
    lists[block]->Clear();
    for (int i = 0; i < counts[block]; ++i) lists[block]->TryAdd(ReadChange(in));
  }
  return true;
}

// The size test of the header counts every record as short; long records are checked as they are read,
// and a message whose records run past its end is refused whole.
bool TMsgClient::ReceiveSprites(TByteReader& in, std::size_t size) {
  if (size < 4) return false;
  const int bgCount = in.U8();
  const int fgCount = in.U8();
  in.Skip(1);
  if (size < 4U + ShortSpriteSize * static_cast<std::size_t>(bgCount + fgCount)) return false;
  TRecordList<TSpriteRecord> background{"Add_BGSprite"};
  TRecordList<TSpriteRecord> foreground{"Add_FGSprite"};
  for (int i = 0; i < bgCount + fgCount; ++i) {
    TSpriteRecord rec;
    if (!ReadSprite(in, rec)) return false;
    (i < bgCount ? background : foreground).TryAdd(rec);
  }
  FLists.BGSprites = background;
  FLists.FGSprites = foreground;
  return true;
}

bool TMsgClient::ReceiveSounds(TByteReader& in, std::size_t size) {
  if (size < 2) return false;
  const int count = in.U8();
  if (size < 2U + 2U * count) return false;
  FLists.Sounds.Clear();
  for (int i = 0; i < count; ++i) FLists.Sounds.TryAdd(in.U16());
  return true;
}

bool TMsgClient::ReceiveTexts(TByteReader& in, std::size_t size) {
  if (size < 2) return false;
  const int count = in.U8();
  if (size < 2U + static_cast<std::size_t>(TextRecordSize) * count) return false;
  for (int i = 0; i < count; ++i) {
    TTextRecord rec = ReadTextRecord(in);
    if (rec.Index >= TextSlotCount) continue;
    TTextSlot& slot = FTextCache[static_cast<std::size_t>(rec.Index)];
    slot.Text = std::move(rec.Text);
    slot.State = TTextState::Known;
  }
  return true;
}

std::string TMsgClient::GetText(int index) {
  if (index < 0 || index >= TextSlotCount) return {};
  TTextSlot& slot = FTextCache[static_cast<std::size_t>(index)];
  if (slot.State == TTextState::Known) return slot.Text;
  if (slot.State == TTextState::Unknown && FRequestCount < ListCapacity) {
    slot.State = TTextState::Requested;
    FRequests[static_cast<std::size_t>(FRequestCount++)] = static_cast<std::uint16_t>(index);
  }
  return {};
}

TByteSpan TMsgClient::BuildFrame() {
  FBuffer = {mkFrame, 0, 0, 0};
  return FBuffer;
}

TByteSpan TMsgClient::BuildInput(std::uint16_t inputWord) {
  TByteWriter out;
  out.U8(mkInput);
  out.U8(0);
  out.U16(inputWord);
  FBuffer = out.Data();
  return FBuffer;
}

TByteSpan TMsgClient::BuildTextRequest() {
  FBuffer.clear();
  if (FRequestCount == 0) return {};
  TByteWriter out;
  out.U8(mkTextRequest);
  out.U8(static_cast<std::uint8_t>(FRequestCount));
  for (int i = 0; i < FRequestCount; ++i) out.U16(FRequests[static_cast<std::size_t>(i)]);
  FRequestCount = 0;
  FBuffer = out.Data();
  return FBuffer;
}

TByteSpan TMsgClient::BuildChat() {
  FBuffer = BuildChatMessage(ChatText, ChatColor);
  return FBuffer;
}

}  // namespace tarnvik
