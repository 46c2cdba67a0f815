// The settings and the ini file that keeps them.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "platform/input/dx_input.h"
#include "world/state/difficulty.h"

namespace tarnvik {

struct TRange {
  int Min;
  int Max;

  constexpr bool Has(int value) const { return value >= Min && value <= Max; }
};

inline constexpr TRange CreditRange{5, 30};
inline constexpr TRange DifficultyRange{0, 4};
inline constexpr TRange GameSpeedRange{-1, 3};
inline constexpr TRange NetworkSpeedRange{0, 8};
inline constexpr TRange KeyCodeRange{0, 223};
// The file and the option dialog count the shadows' opacity in steps.
inline constexpr TRange ShadowStepRange{0, 8};
inline constexpr int ShadowAlphaStep = 32;

constexpr int GameSpeedPercent(int gameSpeed) {
  return std::array{83, 100, 117, 133, 150}.at(gameSpeed - GameSpeedRange.Min);
}

int ShadowSteps(int shadowAlpha);

// A new record holds the defaults.
struct TOptionData {
  int Credit = 10;
  int Difficulty = DefaultDifficulty;
  bool DoDrawEx = true;  // blended head-up display
  bool ShowFPS = false;
  bool MoveMode = false;  // at most 100 frames a second
  bool AutoPause = false;
  bool ShowMsg = true;
  int GameSpeed = 0;
  int ShadowAlpha = 160;
  int NetworkSpeed = 5;
  std::array<std::string, 2> PlayerNames;  // GBK
  TDXInput Input1 = DefaultInput(1);
  TDXInput Input2 = DefaultInput(2);
};

// Beside the program, and named like it.
std::filesystem::path SettingsFile();

// Whatever is missing or out of range gets its default.
TOptionData LoadOptions(const std::filesystem::path& file);
// Keeps keys that it does not know. Throws when the file cannot be written, which leaves the old one whole.
void SaveOptions(const std::filesystem::path& file, const TOptionData& options);

}  // namespace tarnvik
