#include "game/stages/hidden_cookies.h"

#include <algorithm>

#include "stage/chips.h"
#include "world/items/cookie_sprite.h"
#include "world/world.h"

namespace tarnvik {
namespace {

constexpr std::array CookieKind{TCookieKind::MaxLevels, TCookieKind::MaxSupplies};
constexpr int MaxAttempts = 12000;
constexpr TRect BaseCells{18, 27, 24, 31};
constexpr int Blinks = 60;

}  // namespace

void THiddenCookies::Hide(unsigned playerBits) {
  Clear();
  for (int index = 0; index < LocalPlayerCount; ++index) {
    if (playerBits >> index & 1) FCookieCell[index] = PickCell();
  }
}

std::optional<TPoint> THiddenCookies::PickCell() const {
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    const int x = FWorld.Random(FieldWidth - 2) + 2;
    const int y = FWorld.Random(FieldHeight - 2) + 2;
    const bool taken = std::find(FCookieCell.begin(), FCookieCell.end(), TPoint{x, y}) != FCookieCell.end();
    if (!taken && IsBreakableWall(FWorld.WallMap.GetChip(x, y)) && !RectInside(Bounds(x, y, 1, 1), BaseCells))
      return TPoint{x, y};
  }
  return std::nullopt;
}

void THiddenCookies::WallChanged(TPoint cell) {
  if (BlocksTanks(FWorld.WallMap.GetChip(cell.X, cell.Y))) return;
  for (int index = 0; index < LocalPlayerCount; ++index) {
    if (FCookieCell[index] != cell) continue;
    FCookieCell[index].reset();
    ThrowCookie(FWorld, CookieKind[index], cell.X * CellSize, cell.Y * CellSize, Blinks);
    FWorld.PlaySound(TSound::HitWall2);
  }
}

}  // namespace tarnvik
