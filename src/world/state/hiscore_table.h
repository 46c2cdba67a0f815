// The ten best scores and the file that keeps them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace tarnvik {

inline constexpr int HiscoreCount = 10;

struct THiscoreRecord {
  std::string Name;  // GBK bytes
  int Score = 0;
  std::int32_t Reserved = 0;  // written back as it was read
  TDateTime Date{};
};

class THiscoreTable {
 public:
  // Reads the file; a missing or damaged record gets its default. With an empty path the table
  // lives in memory only.
  explicit THiscoreTable(std::filesystem::path file);

  // Rewrites the file and returns the place taken, HiscoreCount for a score that is too low.
  int InsertHiscore(std::string_view name, int score);
  bool Qualifies(int score) const;
  // Place 0 is the best; an unknown place gives an empty record.
  THiscoreRecord GetHiscore(int place) const;

 private:
  void LoadHiscores();
  void SaveHiscores() const;

  std::filesystem::path FFile;
  // The spare last entry takes what drops out of the table, or does not get in.
  std::array<THiscoreRecord, HiscoreCount + 1> FRecords;
};

}  // namespace tarnvik
