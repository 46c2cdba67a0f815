// How far the players have come, and the saved game that remembers it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "game/storage/save_file.h"

namespace tarnvik {

class TGame;

class TCampaign {
 public:
  explicit TCampaign(TGame& game) : FGame(game) {}

  // Into this game's own file. A failure is silent: play goes on.
  void SaveGame();
  // Goes on at the intro of the saved stage; later saves go back into `file`.
  void Resume(const std::filesystem::path& file, const TSaveData& data);

  std::uint16_t StageIndex = 1;   // the record at which the next search starts
  std::uint16_t StageNumber = 1;  // the number shown
  std::string StageName;
  TDateTime GameStartTime = 0;
  std::uint16_t StartDifficulty = 0;

 private:
  TGame& FGame;
  std::filesystem::path FSaveFile;
};

}  // namespace tarnvik
