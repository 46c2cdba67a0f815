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

// From the start screen through the high scores and the title into the first stage of a game alone, until
// player 1's tank is in. The stage must have the ground of the wall stage. Gives the game's window.
TWindow EnterFirstStage(TDesktop& desktop);

// Ends the game in `window` as a player would, then the program from the start screen; its exit code.
int LeaveGameAndProgram(TDesktop& desktop, const TWindow& window, TChildProcess& tank);

}  // namespace tarnvik
