// Routines over whole tile maps: animation, filling, shadows and area tests.
#pragma once

namespace tarnvik {

class TChipsSprite;

// The layers of the two maps. The fire layers exist only on a network client, which has no fire sprites.
inline constexpr int ChipLayer = 0;
inline constexpr int GroundShadowLayer = 1;
inline constexpr int GroundFireLayer = 2;
inline constexpr int WallFireLayer = 1;

// Moves water, ice and indestructible walls on; `step` counts the game's steps.
void AnimateTiles(int step, TChipsSprite& groundMap, TChipsSprite& wallMap);
// Moves the fires of a client's fire layer on.
void AnimateEffectLayer(int step, TChipsSprite& map, int layer);

// Fills a rectangle of the current layer, varying the four codes of kind's group diagonally.
void FillChips(TChipsSprite& map, int x, int y, int width, int height, int kind);
// Whether every code in the rectangle is below the limit.
bool AreaBelow(const TChipsSprite& map, int x, int y, int width, int height, int limit);

// The pattern of the shadow picture for a cell, or ChipNone.
int WallShadowCode(const TChipsSprite& wallMap, int x, int y);
// Whether two codes differ only in variant or animation frame, so that clients need not be told.
bool SameWallKind(int oldChip, int newChip);

}  // namespace tarnvik
