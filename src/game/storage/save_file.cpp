#include "game/storage/save_file.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "platform/files/files.h"

namespace tarnvik {
namespace {

constexpr std::size_t ChecksumSize = 4;
constexpr std::size_t ReservedSize = 64;
constexpr std::size_t LongTextLength = 255;
constexpr std::uint16_t StoredTrue = 0xFFFF;
// No game comes near this; it keeps the sums made of a forged record from overflowing.
constexpr int MaxCounter = 1'000'000;

// The weights are odd, so that no change of a single byte can cancel out.
std::uint32_t CalcChecksum(TByteSpan bytes) {
  std::uint32_t fromStart = 0;
  std::uint32_t fromEnd = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    fromStart += bytes[i] * (2 * i + 1);
    fromEnd += bytes[i] * (2 * (bytes.size() - i) + 1);
  }
  return fromEnd << 16 | (fromStart & 0xFFFF);
}

void WritePlayer(TByteWriter& out, const TPlayerInfo& player) {
  out.I32(player.Score);
  out.I32(player.Lives);
  out.ShortString(CutGbk(player.Name, MaxNameLength), MaxNameLength);
  out.U16(player.Joined ? StoredTrue : 0);
  out.U16(player.Played ? StoredTrue : 0);
  out.I32(player.LifeStep);
  out.Zeros(ReservedSize);
  const TCarryOver& tank = player.CarryOver;
  for (const int value : {tank.Life, tank.SpeedLevel, tank.PowerLevel, tank.Ammo}) out.I32(value);
  out.U8(static_cast<std::uint8_t>(tank.Weapon));
  out.U8(static_cast<std::uint8_t>(tank.Armour));
  out.U16(tank.Kept ? StoredTrue : 0);
}

TPlayerInfo ReadPlayer(TByteReader& in) {
  TPlayerInfo player;
  player.Score = in.I32();
  player.Lives = in.I32();
  player.Name = in.ShortString(MaxNameLength);
  player.Joined = in.U16() != 0;
  player.Played = in.U16() != 0;
  player.LifeStep = in.I32();
  in.Skip(ReservedSize);
  TCarryOver& tank = player.CarryOver;
  for (int* value : {&tank.Life, &tank.SpeedLevel, &tank.PowerLevel, &tank.Ammo}) *value = in.I32();
  tank.Weapon = static_cast<TWeapon>(in.U8());
  tank.Armour = static_cast<TArmour>(in.U8());
  tank.Kept = in.U16() != 0;
  return player;
}

TBytes Encode(const TSaveData& data) {
  TByteWriter out;
  out.U32(0);  // the checksum
  out.U32(data.Mode);
  out.ShortString(CutGbk(data.ProviderName, LongTextLength), LongTextLength);
  out.ShortString(CutGbk(data.SessionName, LongTextLength), LongTextLength);
  out.ShortString(CutGbk(data.PlayerName, MaxNameLength), MaxNameLength);
  out.F64(data.StartTime);
  out.F64(data.SaveTime);
  for (const auto value :
       {data.StartDifficulty, data.Level, data.CreditOption, data.Credits, data.StageIndex, data.StageNumber})
    out.U16(value);
  out.Zeros(ReservedSize);
  for (const TPlayerInfo& player : data.Players) WritePlayer(out, player);
  return out.Data();
}

TSaveData Decode(TByteSpan record) {
  TByteReader in(record.subspan(ChecksumSize));
  TSaveData data;
  data.Mode = static_cast<std::uint8_t>(in.U32());
  data.ProviderName = in.ShortString(LongTextLength);
  data.SessionName = in.ShortString(LongTextLength);
  data.PlayerName = in.ShortString(MaxNameLength);
  data.StartTime = in.F64();
  data.SaveTime = in.F64();
  for (auto* value : {&data.StartDifficulty, &data.Level, &data.CreditOption, &data.Credits, &data.StageIndex,
                      &data.StageNumber})
    *value = in.U16();
  in.Skip(ReservedSize);
  for (TPlayerInfo& player : data.Players) player = ReadPlayer(in);
  return data;
}

bool IsSound(const TPlayerInfo& player) {
  const auto upTo = [](auto value, int max) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) <= max;
  };
  const TCarryOver& tank = player.CarryOver;
  // Scores only grow, and saturate instead of overflowing.
  return player.Score >= 0 && upTo(player.Lives, MaxCounter) && player.LifeStep >= 0 &&
         upTo(tank.Life, MaxCounter) && upTo(tank.Ammo, MaxCounter) &&
         upTo(tank.SpeedLevel, MaxPlayerSpeedLevel) && upTo(tank.PowerLevel, MaxPowerLevel) &&
         upTo(tank.Weapon, WeaponCount - 1) && upTo(tank.Armour, ArmourCount - 1);
}

bool IsPlayable(const TSaveData& data) {
  const auto& players = data.Players;
  return std::all_of(players.begin(), players.end(), IsSound) &&
         std::any_of(players.begin(), players.end(),
                     [](const TPlayerInfo& player) { return player.Lives > 0; });
}

}  // namespace

void ScrambleBuffer(std::span<std::uint8_t> bytes) {
  constexpr std::string_view Key = "Hold the Tarnvik line!";
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] ^= static_cast<std::uint8_t>(Key[i % Key.size()] + i * 151 + (i >> 3));
}

TBytes SealSaveRecord(TBytes record) {
  std::fill_n(record.begin(), ChecksumSize, 0);
  TByteWriter checksum;
  checksum.U32(CalcChecksum(record));
  std::ranges::copy(checksum.Data(), record.begin());
  ScrambleBuffer(record);
  return record;
}

bool SaveGameFile(const std::filesystem::path& file, const TSaveData& data) {
  return ReplaceFile(file, SealSaveRecord(Encode(data)));
}

std::optional<TSaveData> LoadGameFile(const std::filesystem::path& file) {
  std::optional<TBytes> record = ReadFile(file);
  if (!record || record->size() < SaveRecordSize) return std::nullopt;
  record->resize(SaveRecordSize);
  ScrambleBuffer(*record);
  const std::uint32_t stored = TByteReader(*record).U32();
  std::fill_n(record->begin(), ChecksumSize, 0);
  if (CalcChecksum(*record) != stored) return std::nullopt;
  TSaveData data = Decode(*record);
  if (!IsPlayable(data)) return std::nullopt;
  return data;
}

std::filesystem::path UnusedSaveFile(const std::filesystem::path& dataFolder) {
  for (int number = 1;; ++number) {
    std::filesystem::path file = dataFolder / SaveFolder / Format("Tank%4.4d.sav", number);
    if (!FileExists(file)) return file;
  }
}

}  // namespace tarnvik
