// How the records that both sides share are laid out on the wire.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "net/net_records.h"

namespace tarnvik {

inline constexpr int ShortSpriteSize = 6;
inline constexpr int LongSpriteSize = 10;
inline constexpr int TextRecordSize = 2 + TextLength;
inline constexpr int ChangeRecordSize = 3;
inline constexpr int PlayerInfSize = 8;

void WriteSprite(TByteWriter& out, const TSpriteRecord& rec);
// False when the record runs past the end.
bool ReadSprite(TByteReader& in, TSpriteRecord& rec);

// A text of 1..32 bytes in table slot `index`.
void WriteTextRecord(TByteWriter& out, int index, std::string_view text);
struct TTextRecord {
  int Index;  // 0..2047: a receiver checks it against the table
  std::string Text;
};
TTextRecord ReadTextRecord(TByteReader& in);

void WriteChange(TByteWriter& out, const TChangeRecord& rec);
TChangeRecord ReadChange(TByteReader& in);

void WritePlayerInf(TByteWriter& out, const TPlayerInfRecord& rec);
TPlayerInfRecord ReadPlayerInf(TByteReader& in);

// The chat message, which both sides build alike.
TBytes BuildChatMessage(std::string_view text, std::uint32_t color);

}  // namespace tarnvik
