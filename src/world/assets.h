// The built-in pictures and sounds. Their numbers travel over the network, so the order is fixed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/color.h"

namespace tarnvik {

// The first six are the shots of the six weapons, in weapon order.
enum class TImage : std::uint8_t {
  BulletNormal,
  BulletRapid,
  BulletFire,
  BulletArmourPiercing,
  BulletExplosion,
  Mine,
  Burst16,
  Burst32A,
  Burst32B,
  Burst48,
  Blast,
  Fire,
  TankOut,     // a tank appearing
  TankArmour,  // the overlay of the armour states
  TankSpare,   // has no picture
  TankBubble,
  Tank,
  Flag,
  Back,  // the map chips
  Shadow,
  Cookie,
  Text,
  Text2,
  Text3,
  StageIn,  // loaded for each stage
  StageScore,
};
inline constexpr int ImageCount = 26;

// The first six are the shots of the six weapons, in weapon order.
enum class TSound : std::uint8_t {
  ShotNormal,
  ShotRapid,
  ShotFire,
  ShotArmourPiercing,
  ShotExplosion,
  ShotMine,
  ExploseShort1,
  ExploseShort2,
  ExploseMine1,
  ExploseMine2,
  HitTank,
  HitTank2,
  HitWall,
  HitWall2,
  GetCookie,
  UpRest,
  Reware,
  Select,
  SignIn,
  StageWin,  // this one and the next are read from the Wave folder
  StageLose,
};
inline constexpr int BuiltInSoundCount = 19;
inline constexpr int SoundCount = 21;

struct TImageItem {
  std::string_view Name;
  int PatternWidth;
  int PatternHeight;
  int Width;  // of the built-in picture; 0 when there is none
  int Height;
  TColor ColorKey;
  bool Transparent = true;
};

inline constexpr TColor KeyMagenta = Rgb(248, 0, 248);
inline constexpr TColor KeyBlue = Rgb(0, 0, 255);
inline constexpr TColor KeyTankBlue = Rgb(4, 4, 252);
inline constexpr TColor KeyBlack = Rgb(0, 0, 0);
inline constexpr TColor KeyWhite = Rgb(255, 255, 255);

inline constexpr std::array<TImageItem, ImageCount> ImageItems{{
    {"B_Normal", 16, 16, 128, 16, KeyMagenta},    {"B_Repid", 16, 16, 128, 16, KeyMagenta},
    {"B_Fire", 16, 16, 128, 16, KeyMagenta},      {"B_Armor", 16, 16, 64, 16, KeyMagenta},
    {"B_Explose", 16, 16, 64, 16, KeyMagenta},    {"B_Mine", 16, 16, 64, 80, KeyMagenta},
    {"_B_16", 16, 16, 128, 16, KeyBlue},          {"_B_32A", 32, 32, 256, 32, KeyBlue},
    {"_B_32B", 32, 32, 256, 32, KeyBlue},         {"_B_48", 48, 48, 384, 48, KeyBlue},
    {"_B_Explose", 16, 16, 48, 384, KeyBlue},     {"_B_Fire", 16, 16, 128, 48, KeyBlack},
    {"Tank Out", 32, 32, 192, 32, KeyMagenta},    {"Tank_L", 32, 32, 128, 128, KeyMagenta},
    {"Tank_M", 32, 32, 0, 0, KeyBlack},           {"Tank_T", 48, 48, 384, 144, KeyMagenta},
    {"Tank", 32, 32, 896, 256, KeyTankBlue},      {"Flag", 32, 32, 256, 96, KeyMagenta},
    {"Back", 16, 16, 256, 64, KeyMagenta},        {"Shadow", 16, 16, 256, 256, KeyWhite},
    {"Cookie", 32, 32, 800, 32, KeyMagenta},      {"Text", 12, 24, 192, 216, KeyMagenta},
    {"Text2", 8, 16, 256, 64, KeyMagenta},        {"Text3", 18, 36, 576, 144, KeyMagenta},
    {"StageIn", 320, 240, 0, 0, KeyBlack, false}, {"StageScore", 264, 307, 264, 307, KeyBlue},
}};

inline constexpr std::array<std::string_view, SoundCount> SoundNames{
    "S_Normal",      "S_Rapid",      "S_Fire",       "S_Armor", "S_Explose", "S_Mine",   "ExploseShort1",
    "ExploseShort2", "ExploseMine1", "ExploseMine2", "HitTank", "HitTank2",  "HitWall",  "HitWall2",
    "GetCookie",     "UpRest",       "Reware",       "Select",  "SignIn",    "StageWin", "StageLose",
};

// The sound `steps` places after `first`: a weapon's shot, or one of two variants.
constexpr TSound SoundAfter(TSound first, int steps) {
  return static_cast<TSound>(static_cast<int>(first) + steps);
}

}  // namespace tarnvik
