// The stage that the game's system tests play: plain ground with one line of walls across it and a few
// enemies, so that screenshots tell ground, walls and sprites apart.
#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "stage/stage_file.h"

namespace tarnvik {

inline constexpr TColor WallStageGround = Rgb(0, 0, 160);
// Player 1 comes in at map cell (17, 29); the screen starts at map cell 1.
inline const QRect StartPlace(16 * CellSize, 28 * CellSize, 2 * CellSize, 2 * CellSize);

struct TWallLine {
  int Row;  // map cells count from 1 on the field
  int FirstColumn;
  int LastColumn;
  int Chip;
};

// Twice, as a stage file needs.
inline std::vector<std::uint8_t> WallStageFile(const TWallLine& wall, int enemies) {
  TStageData stage = GetEmptyStageData();
  stage.Caption = "Range";
  stage.BG_Color = WallStageGround;
  stage.EnemyCount[0] = static_cast<std::uint16_t>(enemies);
  stage.MaxCount = static_cast<std::uint16_t>(enemies);
  for (int x = wall.FirstColumn; x <= wall.LastColumn; ++x) stage.FGMap[x - 1][wall.Row - 1] = wall.Chip;
  std::vector<std::uint8_t> bytes;
  for (int copy = 0; copy < 2; ++copy) {
    const auto record = EncodeStage(stage);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

inline bool IsGround(QColor color) {
  return std::abs(color.blue() - 160) < 8 && color.red() < 8 && color.green() < 8;
}

// How many pixels of `area` show something other than the plain ground.
inline int Covered(const QImage& shot, const QRect& area) {
  int covered = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) covered += IsGround(shot.pixelColor(x, y)) ? 0 : 1;
  }
  return covered;
}

}  // namespace tarnvik
