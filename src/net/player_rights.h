// Where each player's rights are kept: with the session's entry of the player, which they share a life with.
#pragma once

#include <any>

#include "net/net_records.h"
#include "platform/session/dx_play.h"

namespace tarnvik {

// Null when the player has no rights of its own.
inline const TPlayerRights* OwnRights(const TDXPlayPlayer& player) {
  return std::any_cast<TPlayerRights>(&player.Data);
}

inline TPlayerRights RightsOf(const TDXPlayPlayer& player, const TPlayerRights& newPlayerRights) {
  const TPlayerRights* own = OwnRights(player);
  return own ? *own : newPlayerRights;
}

inline void SetOwnRights(TDXPlayPlayer& player, const TPlayerRights& rights) {
  player.Data = rights;
}

// Chat from a player without rights of its own is always shown.
inline bool ChatShown(const TDXPlayPlayer& player) {
  const TPlayerRights* own = OwnRights(player);
  return !own || (own->AcceptMsg && !own->Kick);
}

}  // namespace tarnvik
