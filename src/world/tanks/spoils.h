// What a tank gives up when it is hit or destroyed.
#pragma once

namespace tarnvik {

class TTankSprite;

// A tank that survives a hit loses its armour or one level, which may lie about as an item for a moment.
void LoseUpgrade(TTankSprite& tank);
// The item that a destroyed carrier or upgraded player tank leaves behind.
void DropCargo(TTankSprite& tank);

}  // namespace tarnvik
