// The players' base. It can be guarded and walled in for a while; when it falls, every player is out.
#pragma once

#include <array>

#include "world/tanks/life_sprite.h"

namespace tarnvik {

class TFlagSprite : public TLifeSprite {
 public:
  // The flag's own 2 x 2 cells and the ring around them, indexed [column][row].
  static constexpr int BlockSize = 4;
  using TBlock = std::array<std::array<int, BlockSize>, BlockSize>;

  TFlagSprite(TSprite* parent, TWorld& world);
  ~TFlagSprite() override;

  void SetGuard(int time);
  // Lengthens the guard and raises the ring by one grade for a while. A new flag keeps steel for good.
  void Fortify(bool newFlag);
  // Runs the guard and the raised walls down by half a minute at once.
  void ExpireTimers();

  TRect GetBoundsRect() const override;
  TRect GetDrawRect() const override;
  void DoMove(int moveCount) override;
  void Die() override;

  TBlock SavedWalls{};
  TBlock RestoreTimers{};  // milliseconds until a cell gets its saved wall back
  int GuardTime = 0;

 private:
  TPoint BlockCell(int column, int row) const;
  void LeaveGame();
  void SaveWalls();
  void RaiseWall(int column, int row, bool newFlag);
};

}  // namespace tarnvik
