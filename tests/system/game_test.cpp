#include <gtest/gtest.h>

#include "system/desktop.h"

namespace tarnvik {
namespace {

// The start screen's menu entries, by their centres.
constexpr QPoint SingleGame{268, 68};
constexpr QPoint Options{268, 211};
constexpr QPoint Leave{268, 283};

TEST(GameProgram, TheStartScreenComesBackAfterEachGameAndEndsTheProgram) {
  TDesktop desktop;
  const auto game = desktop.Start("Tank");
  const TWindow start = desktop.WaitForWindow("^Tarnvik$");
  EXPECT_EQ(desktop.Geometry(start).size(), QSize(535, 350));

  for (int round = 0; round < 2; ++round) {
    desktop.Click(start, SingleGame);
    const TWindow window = desktop.WaitForWindow("^Tarnvik - ");
    WaitUntil("the start screen to hide", [&] { return !desktop.HasWindow("^Tarnvik$"); });
    desktop.WaitForFocus(window);
    desktop.Keys("Escape");
    desktop.WaitForWindow("^退出游戏$");
    desktop.Keys("y");
    desktop.WaitForWindow("^Tarnvik$");
  }

  desktop.Click(start, Options);
  desktop.WaitForFocus(desktop.WaitForWindow("^游戏选项$"));
  desktop.Keys("Escape");
  WaitUntil("the options to close", [&] { return !desktop.HasWindow("^游戏选项$"); });
  desktop.Click(start, Leave);
  EXPECT_EQ(game->WaitForExit(), 0);
}

}  // namespace
}  // namespace tarnvik
