// The bonus that a stage may hide for each player under one of its walls.
#pragma once

#include <array>
#include <optional>

#include "base/rect.h"
#include "game/game_mode.h"

namespace tarnvik {

class TWorld;

class THiddenCookies {
 public:
  explicit THiddenCookies(TWorld& world) : FWorld(world) {}

  // Picks a wall for each player whose bit is set (bit 0: player 1), if the stage has a fitting one.
  void Hide(unsigned playerBits);
  void Clear() { FCookieCell = {}; }
  // Lets a bonus out once its wall is gone.
  void WallChanged(TPoint cell);

  std::optional<TPoint> CookieCell(int player) const { return FCookieCell.at(player - 1); }

 private:
  std::optional<TPoint> PickCell() const;

  TWorld& FWorld;
  std::array<std::optional<TPoint>, LocalPlayerCount> FCookieCell;
};

}  // namespace tarnvik
