// The records that host and clients exchange, and the lists of fixed capacity in which a frame collects
// them. Every list refuses its 201st entry loudly, naming itself, so that an overflow is found at once.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/input/dx_input.h"
#include "stage/chips.h"

namespace tarnvik {

enum TMsgKind : std::uint8_t {
  mkNone = 0,
  mkVersion = 1,
  mkPlayerInf = 2,
  mkFrame = 3,
  mkStageInPicture = 4,
  mkBackground = 5,
  mkMapData = 6,
  mkMapChanges = 7,
  mkSprites = 8,
  mkSounds = 9,
  mkTextData = 10,
  mkTextRequest = 11,
  mkInput = 12,
  mkMapReset = 13,
  mkChat = 99,
};

inline constexpr int ListCapacity = 200;
inline constexpr int TextSlotCount = 2024;
inline constexpr int TextLength = 32;  // of a table text
inline constexpr int PictureNameLength = 63;
inline constexpr int GridSize = FieldWidth * FieldHeight;

// A grid byte of the map messages: column by column.
constexpr int GridIndex(int column, int row) {
  return column * FieldHeight + row;
}

// What the host lets one player do.
struct TPlayerRights {
  bool Kick = false;  // removed from the game; for new players: refused
  bool AcceptMsg = true;
  bool JoinP1 = true;  // may steer tank 1
  bool JoinP2 = true;
  friend bool operator==(const TPlayerRights&, const TPlayerRights&) = default;
};

// The ID that stands for the rights of players who have none of their own.
inline constexpr std::int32_t NewPlayersId = -1;

struct TPlayerInfRecord {
  std::int32_t ID = 0;
  TPlayerRights Rights;
  friend bool operator==(const TPlayerInfRecord&, const TPlayerInfRecord&) = default;
};

struct TChangeRecord {
  std::uint8_t X = 0;
  std::uint8_t Y = 0;
  std::uint8_t Value = 0;
  friend bool operator==(const TChangeRecord&, const TChangeRecord&) = default;
};

// A grid byte of an empty cell.
inline constexpr std::uint8_t EmptyGridCell = 255;
// Map-change values that empty a cell.
inline constexpr std::uint8_t GroundEmptied = 255;
inline constexpr std::uint8_t WallEmptied = 254;

// One visible sprite as the host describes it; the last four fields count only when Long.
struct TSpriteRecord {
  bool Long = false;
  bool IsText = false;  // Frame is then a text-table index
  std::int16_t X = 0;   // surface pixels of the drawn box's top-left corner
  std::int16_t Y = 0;
  std::uint16_t ImageNo = 0;
  std::uint16_t Frame = 0;
  std::uint8_t ScaleX16 = 16;
  std::uint8_t ScaleY16 = 16;
  std::uint8_t Angle = 0;
  std::uint8_t Alpha = 255;
  friend bool operator==(const TSpriteRecord&, const TSpriteRecord&) = default;
};

class ENetListError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `Name` is the appender's name for the overflow message.
template <class T>
class TRecordList {
 public:
  explicit TRecordList(const char* name) : FName(name) {}

  int Count() const { return FCount; }
  bool Full() const { return FCount >= ListCapacity; }
  void Clear() { FCount = 0; }
  void Add(const T& item) {
    if (Full()) throw ENetListError(std::string(FName) + " overflow!");
    FItems[static_cast<std::size_t>(FCount++)] = item;
  }
  // Quietly drops what does not fit: a received list never grows past its capacity.
  bool TryAdd(const T& item) {
    if (Full()) return false;
    FItems[static_cast<std::size_t>(FCount++)] = item;
    return true;
  }
  const T& operator[](int index) const { return FItems.at(static_cast<std::size_t>(index)); }
  const T* begin() const { return FItems.data(); }
  const T* end() const { return FItems.data() + FCount; }

 private:
  const char* FName;
  std::array<T, ListCapacity> FItems{};
  int FCount = 0;
};

// The lists of one frame, as the host fills them and a client receives them.
struct TFrameLists {
  TRecordList<TPlayerInfRecord> PlayerInfs{"Add_PlayerInf"};
  TRecordList<TChangeRecord> MapChanges{"Add_MapChange"};
  TRecordList<TChangeRecord> FireChanges{"Add_FireChange"};
  TRecordList<TChangeRecord> Explosions{"Add_ExploseData"};
  TRecordList<TSpriteRecord> BGSprites{"Add_BGSprite"};
  TRecordList<TSpriteRecord> FGSprites{"Add_FGSprite"};
  TRecordList<std::uint16_t> Sounds{"Add_SoundData"};
};

// The word of an input message: player 1's six buttons in the low byte, player 2's in the high one.
constexpr std::uint16_t InputWordPart(int player, TInputStates states) {
  return static_cast<std::uint16_t>(states.Bits() << (player == 1 ? 0 : 8));
}
constexpr TInputStates PlayerInput(std::uint16_t word, int player) {
  return TInputStates::FromBits(player == 1 ? word & 0xFFU : word >> 8U);
}

}  // namespace tarnvik
