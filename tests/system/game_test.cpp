#include <gtest/gtest.h>

#include "system/desktop.h"
#include "system/tank_program.h"

namespace tarnvik {
namespace {

TEST(GameProgram, TheStartScreenComesBackAfterEachGameAndEndsTheProgram) {
  TDesktop desktop;
  const auto game = desktop.Start("Tank");
  const TWindow start = desktop.WaitForWindow("^Tarnvik$");
  EXPECT_EQ(desktop.Geometry(start).size(), QSize(535, 350));

  for (int round = 0; round < 2; ++round) {
    desktop.Click(start, SingleGameEntry);
    const TWindow window = desktop.WaitForWindow("^Tarnvik - ");
    WaitUntil("the start screen to hide", [&] { return !desktop.HasWindow("^Tarnvik$"); });
    desktop.WaitForFocus(window);
    desktop.Keys("Escape");
    desktop.WaitForWindow("^退出游戏$");
    desktop.Keys("y");
    desktop.WaitForWindow("^Tarnvik$");
  }

  desktop.Click(start, OptionsEntry);
  desktop.WaitForFocus(desktop.WaitForWindow("^游戏选项$"));
  desktop.Keys("Escape");
  WaitUntil("the options to close", [&] { return !desktop.HasWindow("^游戏选项$"); });
  desktop.Click(start, LeaveEntry);
  EXPECT_EQ(game->WaitForExit(), 0);
}

}  // namespace
}  // namespace tarnvik
