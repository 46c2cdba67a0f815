// A saved game: one checksummed, scrambled record in a file of its own.
#pragma once

#include <array>
#include <filesystem>
#include <optional>

#include "base/bytes.h"
#include "base/date_time.h"
#include "game/game_mode.h"
#include "world/state/player_record.h"

namespace tarnvik {

inline constexpr std::size_t SaveRecordSize = 860;
inline constexpr std::string_view SaveFolder = "Save";

// Texts are GBK.
struct TSaveData {
  std::uint8_t Mode = gmLocal;  // only gmLocal and gmHost can be resumed
  std::string ProviderName;
  std::string SessionName;
  std::string PlayerName;
  TDateTime StartTime = 0;
  TDateTime SaveTime = 0;
  std::uint16_t StartDifficulty = 0;
  std::uint16_t Level = 0;
  std::uint16_t CreditOption = 0;
  std::uint16_t Credits = 0;
  std::uint16_t StageIndex = 0;
  std::uint16_t StageNumber = 0;
  std::array<TPlayerInfo, LocalPlayerCount> Players;

  bool operator==(const TSaveData&) const = default;
};

// Discourages editing, no more. Applied twice it restores the bytes.
void ScrambleBuffer(std::span<std::uint8_t> bytes);

// Fills in the checksum of a whole record and scrambles it, as a file holds it.
TBytes SealSaveRecord(TBytes record);

// Replaces the file in one step; makes no folder.
bool SaveGameFile(const std::filesystem::path& file, const TSaveData& data);
// Nothing for a file that is missing, short or damaged, or whose players could not play on. A record of an
// unknown mode still loads, so that the list of saves can show it.
std::optional<TSaveData> LoadGameFile(const std::filesystem::path& file);
// Only local and hosted games can be taken up again.
constexpr bool CanResume(const TSaveData& data) {
  return data.Mode == gmLocal || data.Mode == gmHost;
}

// The first numbered file in the folder "Save" of `dataFolder` that does not exist yet.
std::filesystem::path UnusedSaveFile(const std::filesystem::path& dataFolder);

}  // namespace tarnvik
