#include "system/tank_program.h"

#include <QThread>

#include "system/wall_stage.h"

namespace tarnvik {

TWindow EnterFirstStage(TDesktop& desktop) {
  desktop.Click(desktop.WaitForWindow("^Tarnvik$"), SingleGameEntry);
  const TWindow window = desktop.WaitForWindow("^Tarnvik - ");
  desktop.WaitForFocus(window);
  const auto shot = [&] { return desktop.Screenshot(window); };
  // Enter leaves the high scores for the title; fire joins, and the stage comes after its intro.
  desktop.Keys("Return");
  // Without pictures the high scores are blue and the title is brown.
  WaitUntil("the title", [&] {
    const QColor corner = shot().pixelColor(4, 470);
    return corner.red() > corner.blue();
  });
  desktop.KeyDown("u");
  QThread::msleep(150);
  desktop.KeyUp("u");
  WaitUntil("the stage's ground", [&] { return IsGround(shot().pixelColor(100, 200)); });
  WaitUntil("the player's tank", [&] { return Covered(shot(), StartPlace) > 200; });
  return window;
}

int LeaveGameAndProgram(TDesktop& desktop, const TWindow& window, TChildProcess& tank) {
  desktop.Activate(window);
  desktop.Keys("Escape");
  desktop.WaitForFocus(desktop.WaitForWindow("^退出游戏$"));
  desktop.Keys("alt+y");
  desktop.Click(desktop.WaitForWindow("^Tarnvik$"), LeaveEntry);
  return tank.WaitForExit();
}

}  // namespace tarnvik
