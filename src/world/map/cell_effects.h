// The one byte in which a host tells its clients about the fires and the mine of a cell.
#pragma once

#include <cstdint>

namespace tarnvik {

class TWorld;

struct TCellMine {
  static constexpr int NoMine = -1;

  int State = NoMine;  // the mine's level
  int Alpha = 0;
};

std::uint8_t EncodeCellEffects(const TWorld& world, int x, int y);

// Writes the fires into the current layers of both maps, so the caller selects the fire layers first.
// The result is for the client's mine layer.
TCellMine DecodeCellEffects(TWorld& world, int x, int y, std::uint8_t code);

}  // namespace tarnvik
