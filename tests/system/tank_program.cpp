#include "system/tank_program.h"

namespace tarnvik {

int LeaveGameAndProgram(TDesktop& desktop, const TWindow& window, TChildProcess& tank) {
  desktop.Activate(window);
  desktop.Keys("Escape");
  desktop.WaitForFocus(desktop.WaitForWindow("^退出游戏$"));
  desktop.Keys("alt+y");
  desktop.Click(desktop.WaitForWindow("^Tarnvik$"), LeaveEntry);
  return tank.WaitForExit();
}

}  // namespace tarnvik
