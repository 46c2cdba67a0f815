// One step of a sprite's pattern animation. The game's sprites and the editor's step theirs alike, so a
// stage previewed in the editor animates as it will in play.
#pragma once

#include "base/rounding.h"

namespace tarnvik {

// Moves pos on by speed patterns per millisecond. A looped animation wraps round its count; any other
// stops, and stays, on its first or last pattern.
inline void StepAnimation(double& pos, double& speed, int count, bool looped, int moveCount) {
  pos += moveCount * speed;
  if (looped) {
    pos = count > 0 ? FloatMod(pos, count) : 0;
    return;
  }
  if (pos >= count) {
    pos = count - 1;
    speed = 0;
  }
  if (pos < 0) {
    pos = 0;
    speed = 0;
  }
}

}  // namespace tarnvik
