// Every sprite sheet of the game, with the order of its patterns. Directions are up, right, down, left.
#pragma once

#include "bitmap.h"

namespace tarnvik::art {

inline constexpr int CellSize = 16;
inline constexpr int TankSize = 32;
inline constexpr int DirectionCount = 4;
inline constexpr int PlayerLookCount = 4;
inline constexpr int AnimationFrames = 8;

// tanks.cpp. Looks 0..3 are the two players, plain and upgraded; the 24 enemy kinds follow.
TBitmap TankPicture(int look, int direction);
TBitmap TankSheet();  // a row of looks for each direction, then the same rows flashing

// overlays.cpp
TBitmap ArrivalSheet();
TBitmap ArmourSheet();  // rows: float, spiked tracks, moon shield, sea aura
TBitmap BubbleSheet();  // rows: invincible, frozen, thawing

// shots.cpp. The frames of one direction stand together.
TBitmap NormalShotSheet();
TBitmap RapidShotSheet();
TBitmap FireShotSheet();
TBitmap PiercingShotSheet();
TBitmap RocketSheet();
TBitmap MineSheet();  // a row for laying each level, then the blinking of the highest

// explosions.cpp
TBitmap Fireball(int size, int frame, int flashFrames = 2);  // white rays on the first frames
TBitmap SparkSheet();
TBitmap FlameBurstSheet();
TBitmap ShellBurstSheet();
TBitmap WreckSheet();
TBitmap BlastSheet();  // each frame is 3 x 3 pieces: corners, edges and a middle
TBitmap FireSheet();   // rows: burning trees, the enemies' fire, the players' fire

// flag.cpp
TBitmap FlagSheet();  // rows: waving, falling, guarded

// terrain.cpp
TBitmap TerrainSheet();  // in the order of the chip codes
TBitmap ShadowSheet();   // in the order of the shadow codes

// bonus_items.cpp
TBitmap BonusSheet();

}  // namespace tarnvik::art
