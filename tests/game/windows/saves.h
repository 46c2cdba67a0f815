// Saved games for the tests of the start screen and the load dialog.
#pragma once

#include <filesystem>
#include <fstream>

#include "game/storage/save_file.h"

namespace tarnvik {

inline TSaveData SampleSave() {
  TSaveData data{.Mode = gmLocal,
                 .StartTime = 46000.25,
                 .SaveTime = 46000.5,
                 .StartDifficulty = 2,
                 .Level = 3,
                 .CreditOption = 10,
                 .Credits = 7,
                 .StageIndex = 4,
                 .StageNumber = 5};
  data.Players[0] = {.Score = 12345,
                     .Lives = 3,
                     .Name = "Ann",
                     .Joined = true,
                     .LifeStep = 20000,
                     .CarryOver = {.Life = 2,
                                   .SpeedLevel = 1,
                                   .PowerLevel = 2,
                                   .Ammo = 30,
                                   .Weapon = TWeapon::Rapid,
                                   .Armour = TArmour::Shield}};
  data.Players[1] = {.Score = 50, .Lives = 1, .Name = "Bo", .Joined = true, .LifeStep = 20000};
  return data;
}

inline std::filesystem::path SaveFile(int number) {
  return std::filesystem::path("Save") / ("Tank000" + std::to_string(number) + ".sav");
}

// One byte changed in the middle of the record.
inline void Damage(const std::filesystem::path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  stream.seekg(400);
  const char byte = static_cast<char>(stream.get() ^ 0x20);
  stream.seekp(400);
  stream.put(byte);
}

}  // namespace tarnvik
