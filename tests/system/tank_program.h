// The game's start screen and its way out, as the system tests drive them.
#pragma once

#include <QPoint>

#include "system/desktop.h"

namespace tarnvik {

// The start screen's menu entries and its button for a saved game, by their centres.
inline constexpr QPoint SingleGameEntry{268, 68};
inline constexpr QPoint NetworkEntry{268, 139};
inline constexpr QPoint OptionsEntry{268, 211};
inline constexpr QPoint LeaveEntry{268, 283};
inline constexpr QPoint LoadButton{74, 295};

// Ends the game in `window` as a player would, then the program from the start screen; its exit code.
int LeaveGameAndProgram(TDesktop& desktop, const TWindow& window, TChildProcess& tank);

}  // namespace tarnvik
