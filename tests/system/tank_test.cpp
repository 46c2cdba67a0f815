#include <gtest/gtest.h>

#include "platform/files/files.h"
#include "system/desktop.h"
#include "system/tank_program.h"
#include "system/wall_stage.h"

namespace tarnvik {
namespace {

constexpr int WallRow = 20;  // map cells count from 1 on the field
const QRect WallAbove(16 * CellSize, (WallRow - 1) * CellSize, 2 * CellSize, CellSize);

TEST(TankProgram, GoesIntoAStageWithKeysDrivesAndShootsAWallAway) {
  TDesktop desktop;
  ASSERT_TRUE(ReplaceFile(desktop.Folder() / StageFileName, WallStageFile({WallRow, 10, 30, ChipBrick}, 4)));
  const auto tank = desktop.Start("Tank");
  const TWindow window = EnterFirstStage(desktop);
  const auto shot = [&] { return desktop.Screenshot(window); };
  EXPECT_EQ(Covered(shot(), WallAbove), WallAbove.width() * WallAbove.height());

  // Up to the wall, and the place where the tank came in is empty again.
  desktop.KeyDown("w");
  WaitUntil("the tank at the wall",
            [&] { return Covered(shot(), WallAbove.translated(0, 2 * CellSize)) > 200; });
  desktop.KeyUp("w");
  EXPECT_EQ(Covered(shot(), StartPlace), 0);

  // Each shot chips away at the bricks in front of the tank.
  const QImage wall = shot();
  const auto chipped = [&] {
    const QImage now = shot();
    int changed = 0;
    for (int y = WallAbove.top(); y <= WallAbove.bottom(); ++y) {
      for (int x = WallAbove.left(); x <= WallAbove.right(); ++x)
        changed += now.pixel(x, y) != wall.pixel(x, y);
    }
    return changed;
  };
  WaitUntil("a hole in the wall", [&] {
    desktop.Keys("u");
    return chipped() > 128;
  });

  EXPECT_EQ(LeaveGameAndProgram(desktop, window, *tank), 0);
}

}  // namespace
}  // namespace tarnvik
