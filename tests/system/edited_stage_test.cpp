#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "stage/stage_file.h"
#include "system/desktop.h"
#include "system/field.h"
#include "system/tank_program.h"
#include "system/wall_stage.h"

namespace tarnvik {
namespace {

using TCells = std::set<std::pair<int, int>>;

constexpr int PlayedRecord = 1;  // a new game skips the first record, which the demo plays
// Where the painting goes, with a margin: clear of the texts and of the display.
constexpr QRect PaintedArea = FieldCells(2, 10, 28, 14);

// The palette's square buttons, counted in rows of four from the top.
enum TButton { FillTool = 1, PencilTool = 2, BrickBrush = 4 + 5, SteelBrush = 4 + 14 };

// The editor shows the field at the same place as the game: a cell's centre.
QPoint Centre(int column, int row) {
  return FieldCells(column, row).center();
}

// The centres of a block of cells.
std::vector<QPoint> Cells(int column, int row, int columns, int rows) {
  std::vector<QPoint> points;
  for (int c = column; c < column + columns; ++c) {
    for (int r = row; r < row + rows; ++r) points.push_back(Centre(c, r));
  }
  return points;
}

// A "T" of bricks drawn with the pencil, and a block of steel filled in.
TCells PaintedCells() {
  TCells cells;
  for (int column = 6; column <= 14; ++column) cells.insert({column, 13});
  for (int row = 14; row <= 21; ++row) cells.insert({10, row});
  for (int column = 24; column <= 26; ++column) cells.insert({column, 15}), cells.insert({column, 16});
  return cells;
}

// The cells of `area` that hold a wall. A wall covers its whole cell; the shadows of walls fall in narrow
// bands, and even where two of them cross they cover little more than half a cell.
TCells WallsIn(const QImage& shot, const QRect& area) {
  TCells walls;
  for (int column = area.left() / CellSize; column <= area.right() / CellSize; ++column) {
    for (int row = area.top() / CellSize; row <= area.bottom() / CellSize; ++row) {
      if (Covered(shot, FieldCells(column, row)) > CellSize * CellSize * 3 / 4) walls.insert({column, row});
    }
  }
  return walls;
}

TCells WallsIn(const TStageData& stage, const QRect& area) {
  TCells walls;
  for (int column = area.left() / CellSize; column <= area.right() / CellSize; ++column) {
    for (int row = area.top() / CellSize; row <= area.bottom() / CellSize; ++row) {
      if (IsWall(stage.FGMap[column][row])) walls.insert({column, row});
    }
  }
  return walls;
}

TEST(EditedStage, WhatIsPaintedInTheEditorStandsInTheGame) {
  TDesktop desktop;
  TStageData demo = GetEmptyStageData();
  demo.BG_Color = Rgb(0, 120, 0);
  TStageData range = GetEmptyStageData();
  range.Caption = "Range";
  range.BG_Color = WallStageGround;
  range.EnemyCount[0] = 4;
  range.MaxCount = 4;
  const auto file = desktop.Folder() / StageFileName;
  ASSERT_TRUE(ReplaceFile(file, StageFileBytes({demo, range})));

  const auto editor = desktop.Start("karto");
  const TWindow main = desktop.WaitForWindow("Stage 00");
  const TWindow palette = desktop.WaitForWindow("^Tool$");
  // The palette's keys start on its options button, which the stage number, Load and Save follow.
  desktop.Activate(palette);
  desktop.Keys("Tab " + QString::number(PlayedRecord) + " Tab space");
  desktop.WaitForWindow("Stage 01 .Range");

  desktop.Activate(main);
  const int button = desktop.Geometry(palette).width() / 4;
  // The palette hands the focus back to the main window, but on a busy machine the window manager's own
  // focus for the click can come last.
  const auto pick = [&](TButton which) {
    desktop.Click(palette, {which % 4 * button + button / 2, which / 4 * button + button / 2});
    desktop.Activate(main);
  };
  pick(PencilTool);
  pick(BrickBrush);
  // Cell by cell: a busy program may merge the moves of a drag and leave cells out.
  for (const QPoint& point : Cells(6, 13, 9, 1)) desktop.Click(main, point);
  for (const QPoint& point : Cells(10, 14, 1, 8)) desktop.Click(main, point);
  pick(FillTool);
  pick(SteelBrush);
  desktop.Drag(main, {Centre(24, 15), Centre(26, 16)});

  // Focus went back to Load, and Save is next.
  desktop.Activate(palette);
  desktop.Keys("Tab space");
  WaitUntil("the saved stage", [&] {
    const auto saved = ReadStage(file, PlayedRecord);
    return saved && WallsIn(*saved, PaintedArea) == PaintedCells();
  });
  desktop.Activate(main);
  desktop.Keys("alt+F4");
  EXPECT_EQ(editor->WaitForExit(), 0);

  const auto tank = desktop.Start("Tank");
  // The computer's tanks come in only some seconds after the player's, far from the painting.
  const TWindow window = EnterFirstStage(desktop);
  const auto shot = [&] { return desktop.Screenshot(window); };
  EXPECT_EQ(WallsIn(shot(), PaintedArea), PaintedCells());

  EXPECT_EQ(LeaveGameAndProgram(desktop, window, *tank), 0);
}

}  // namespace
}  // namespace tarnvik
