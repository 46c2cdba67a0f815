// Who may take a bonus item and what it does. Taken by the computer, most items work against the players.
#pragma once

#include "world/items/cookie_kind.h"

namespace tarnvik {

class TTankSprite;

bool MayTake(const TTankSprite& tank, TCookieKind kind);
void ApplyCookie(TTankSprite& tank, TCookieKind kind);

}  // namespace tarnvik
