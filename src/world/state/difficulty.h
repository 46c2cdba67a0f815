// What each of the six difficulty levels changes.
#pragma once

#include <array>

namespace tarnvik {

struct TDifficultyParams {
  int SmartPercent;  // chance that a computer tank steers by route map
  int AmmoPercent;   // its special ammunition; also the base of the stage reward
  int EnemyCountPercent;
  int MaxEnemiesPercent;
  int TurnPeriod;  // ticks between a computer tank's decisions, on average
  int PowerBonus;
  int SpeedBonus;
  int FireReset;  // lengthens its bursts of special shots
};

inline constexpr int DefaultDifficulty = 2;
inline constexpr int MaxDifficulty = 5;

inline constexpr std::array<TDifficultyParams, MaxDifficulty + 1> DifficultyTable{{
    {20, 33, 50, 67, 80, -1, -1, -2},
    {35, 66, 75, 83, 65, 0, -1, -1},
    {50, 100, 100, 100, 50, 0, 0, 0},
    {65, 150, 125, 117, 40, 0, 1, 1},
    {75, 200, 150, 133, 32, 1, 1, 2},
    {85, 250, 175, 150, 25, 1, 1, 3},
}};

}  // namespace tarnvik
