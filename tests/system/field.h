// A stage's field as the system tests write it into a stage file and find it on the screen.
#pragma once

#include <QRect>
#include <cstdint>
#include <vector>

#include "stage/stage_data.h"

namespace tarnvik {

// The screen shows the field without its border ring, so field cell (0, 0) is at the window's corner.
constexpr QRect FieldCells(int column, int row, int columns = 1, int rows = 1) {
  return {column * CellSize, row * CellSize, columns * CellSize, rows * CellSize};
}

// The records one after the other, as the stage file holds them.
std::vector<std::uint8_t> StageFileBytes(const std::vector<TStageData>& stages);

}  // namespace tarnvik
