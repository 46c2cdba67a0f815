#include "net/wire_records.h"

#include <algorithm>

namespace tarnvik {

namespace {

constexpr std::uint32_t LongBit = 1U << 31;
constexpr std::uint32_t TextBit = 1U << 30;
constexpr int CoordinateBias = 16384;
constexpr std::uint32_t CoordinateMask = 0x7FFF;
constexpr int FrameBits = 11;
constexpr std::uint32_t FrameMask = 0x7FF;

}  // namespace

void WriteSprite(TByteWriter& out, const TSpriteRecord& rec) {
  std::uint32_t position = (static_cast<std::uint32_t>(rec.X + CoordinateBias) & CoordinateMask) << 15 |
                           (static_cast<std::uint32_t>(rec.Y + CoordinateBias) & CoordinateMask);
  if (rec.IsText) position |= TextBit;
  if (rec.Long) position |= LongBit;
  out.U32(position);
  out.U16(static_cast<std::uint16_t>(rec.ImageNo << FrameBits | (rec.Frame & FrameMask)));
  if (!rec.Long) return;
  out.U8(rec.ScaleX16);
  out.U8(rec.ScaleY16);
  out.U8(rec.Angle);
  out.U8(rec.Alpha);
}

bool ReadSprite(TByteReader& in, TSpriteRecord& rec) {
  if (in.Remaining() < ShortSpriteSize) return false;
  const std::uint32_t position = in.U32();
  const std::uint16_t picture = in.U16();
  rec = {};
  rec.X = static_cast<std::int16_t>(static_cast<int>(position >> 15 & CoordinateMask) - CoordinateBias);
  rec.Y = static_cast<std::int16_t>(static_cast<int>(position & CoordinateMask) - CoordinateBias);
  rec.IsText = (position & TextBit) != 0;
  rec.Long = (position & LongBit) != 0;
  rec.ImageNo = static_cast<std::uint16_t>(picture >> FrameBits);
  rec.Frame = static_cast<std::uint16_t>(picture & FrameMask);
  if (!rec.Long) return true;
  if (in.Remaining() < LongSpriteSize - ShortSpriteSize) return false;
  rec.ScaleX16 = in.U8();
  rec.ScaleY16 = in.U8();
  rec.Angle = in.U8();
  rec.Alpha = in.U8();
  return true;
}

void WriteTextRecord(TByteWriter& out, int index, std::string_view text) {
  text = text.substr(0, TextLength);
  const int length = std::max<int>(1, static_cast<int>(text.size()));
  out.U16(static_cast<std::uint16_t>((length - 1) << FrameBits | (index & FrameMask)));
  out.Bytes(AsBytes(text));
  out.Zeros(TextLength - text.size());
}

TTextRecord ReadTextRecord(TByteReader& in) {
  const std::uint16_t header = in.U16();
  const auto chars = in.Bytes(TextLength);
  const std::size_t length = (header >> FrameBits) + 1U;
  return {static_cast<int>(header & FrameMask), std::string(AsText(chars.first(length)))};
}

void WriteChange(TByteWriter& out, const TChangeRecord& rec) {
  out.U8(rec.X);
  out.U8(rec.Y);
  out.U8(rec.Value);
}

TChangeRecord ReadChange(TByteReader& in) {
  TChangeRecord rec;
  rec.X = in.U8();
  rec.Y = in.U8();
  rec.Value = in.U8();
  return rec;
}

void WritePlayerInf(TByteWriter& out, const TPlayerInfRecord& rec) {
  out.I32(rec.ID);
  out.U8(rec.Rights.Kick);
  out.U8(rec.Rights.AcceptMsg);
  out.U8(rec.Rights.JoinP1);
  out.U8(rec.Rights.JoinP2);
}

TPlayerInfRecord ReadPlayerInf(TByteReader& in) {
  TPlayerInfRecord rec;
  rec.ID = in.I32();
  rec.Rights.Kick = in.U8() != 0;
  rec.Rights.AcceptMsg = in.U8() != 0;
  rec.Rights.JoinP1 = in.U8() != 0;
  rec.Rights.JoinP2 = in.U8() != 0;
  return rec;
}

TBytes BuildChatMessage(std::string_view text, std::uint32_t color) {
  if (text.empty()) return {};
  TByteWriter out;
  out.U8(mkChat);
  out.U8(0);
  out.U32(color);
  out.Bytes(AsBytes(text));
  return out.Data();
}

}  // namespace tarnvik
