#include "editor/sprites/background_sprite.h"

#include "base/rounding.h"
#include "platform/graphics/image_list.h"

namespace karto {

void TBackgroundSprite::SetMapSize(int width, int height) {
  if (width == FMapWidth && height == FMapHeight) return;
  const bool empty = width <= 0 || height <= 0;
  FMapWidth = empty ? 0 : width;
  FMapHeight = empty ? 0 : height;
  FMap.assign(static_cast<std::size_t>(FMapWidth) * FMapHeight, 0);
  FCollisionMap.assign(FMap.size(), true);
}

int TBackgroundSprite::GetChip(int x, int y) const {
  return Contains(x, y) ? FMap[x + y * FMapWidth] : -1;
}

void TBackgroundSprite::SetChip(int x, int y, int value) {
  if (!Contains(x, y) || GetChip(x, y) == value) return;
  SetChipQuiet(x, y, value);
  if (OnChange) OnChange(x, y);
}

void TBackgroundSprite::SetChipQuiet(int x, int y, int value) {
  if (Contains(x, y)) FMap[x + y * FMapWidth] = value;
}

bool TBackgroundSprite::GetCollisionMap(int x, int y) const {
  return Contains(x, y) && FCollisionMap[x + y * FMapWidth];
}

void TBackgroundSprite::SetCollisionMap(int x, int y, bool solid) {
  if (Contains(x, y)) FCollisionMap[x + y * FMapWidth] = solid;
}

bool TBackgroundSprite::HasCells() const {
  return Image && Image->PatternCount() > 0 && !FMap.empty();
}

tarnvik::TPoint TBackgroundSprite::Origin() const {
  return {tarnvik::Trunc(WorldX()), tarnvik::Trunc(WorldY())};
}

TRect TBackgroundSprite::GetBoundsRect() const {
  if (Tile && Engine()) return Engine()->SurfaceRect();
  if (!Image) return {};
  return tarnvik::Bounds(Origin().X, Origin().Y, Image->Width() * FMapWidth, Image->Height() * FMapHeight);
}

TRect TBackgroundSprite::CellsUnder(const TRect& area) const {
  const TRect part = RectIntersection(area, GetBoundsRect()).Moved(-Origin().X, -Origin().Y);
  if (part.Empty()) return {};
  const auto cellAt = [](int pixel, int size) { return (pixel - PosMod(pixel, size)) / size; };
  return {cellAt(part.Left, Image->Width()), cellAt(part.Top, Image->Height()),
          cellAt(part.Right - 1, Image->Width()) + 1, cellAt(part.Bottom - 1, Image->Height()) + 1};
}

void TBackgroundSprite::DoDraw() {
  if (!HasCells()) return;
  const tarnvik::TPoint origin = Origin();
  const TRect cells = CellsUnder(Engine()->SurfaceRect());
  for (int y = cells.Top; y < cells.Bottom; ++y) {
    for (int x = cells.Left; x < cells.Right; ++x) {
      Image->Draw(*Engine()->Surface(), origin.X + x * Image->Width(), origin.Y + y * Image->Height(),
                  GetChip(PosMod(x, FMapWidth), PosMod(y, FMapHeight)));
    }
  }
}

bool TBackgroundSprite::TestCollision(const TSprite& other) const {
  if (!HasCells()) return true;
  const TRect cells = CellsUnder(other.GetBoundsRect());
  for (int y = cells.Top; y < cells.Bottom; ++y) {
    for (int x = cells.Left; x < cells.Right; ++x) {
      if (GetCollisionMap(PosMod(x, FMapWidth), PosMod(y, FMapHeight))) return true;
    }
  }
  return false;
}

}  // namespace karto
