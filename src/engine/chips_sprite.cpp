#include "engine/chips_sprite.h"

#include <algorithm>

#include "base/rounding.h"
#include "engine/sprite_engine.h"

namespace tarnvik {
namespace {

// Calls visit(part, at, column, row) for each cell of a grid that meets `region`: `part` is the piece inside
// the region in the cell's own coordinates, and `at` its place when the region's corner is drawn at `corner`.
template <class TVisit>
void ForEachCell(TPoint origin, TPoint size, const TRect& region, TPoint corner, TVisit visit) {
  if (size.X <= 0 || size.Y <= 0) return;
  const TRect local = region.Moved(-origin.X, -origin.Y);
  for (int row = local.Top / size.Y; row <= (local.Bottom - 1) / size.Y; ++row) {
    for (int column = local.Left / size.X; column <= (local.Right - 1) / size.X; ++column) {
      const TRect inCell = local.Moved(-column * size.X, -row * size.Y);
      const TRect part = RectIntersection(inCell, {0, 0, size.X, size.Y});
      visit(part, TPoint{part.Left - inCell.Left + corner.X, part.Top - inCell.Top + corner.Y}, column, row);
    }
  }
}

}  // namespace

TChipsSprite::TChipsSprite(TSprite* parent) : TSprite(parent) {
  Collidable = false;
  Movable = false;
}

void TChipsSprite::SetMapSize(int width, int height, int layers) {
  if (width == FMapWidth && height == FMapHeight && layers == LayerCount()) return;
  FMapWidth = std::max(width, 0);
  FMapHeight = std::max(height, 0);
  FLayers.assign(std::max(layers, 1), TLayer{});
  FCurrentLayer = 0;
  FMap.assign(FLayers.size() * FMapWidth * FMapHeight, 0);
  FPageCopy.fill(FMap);
  FCacheCopy = FMap;
}

void TChipsSprite::SetLayer(int index) {
  FCurrentLayer = std::clamp(index, 0, LayerCount() - 1);
}

void TChipsSprite::SetChip(int x, int y, int value) {
  if (!Contains(x, y) || GetChip(x, y) == static_cast<std::int16_t>(value)) return;
  SetChipQuiet(x, y, value);
  if (OnChange) OnChange(*this, x, y);
}

void TChipsSprite::SetChipQuiet(int x, int y, int value) {
  if (Contains(x, y)) FMap[CellIndex(FCurrentLayer, x, y)] = static_cast<std::int16_t>(value);
}

void TChipsSprite::Fill(int value) {
  std::fill(FMap.begin(), FMap.end(), static_cast<std::int16_t>(value));
}

void TChipsSprite::SetLayerImage(int index, const TPictureCollectionItem* image) {
  if (HasLayer(index)) FLayers[index].Image = image;
}

void TChipsSprite::SetLayerAlpha(int index, int alpha) {
  if (HasLayer(index)) FLayers[index].Alpha = alpha;
}

int TChipsSprite::GetLayerAlpha(int index) const {
  return HasLayer(index) ? FLayers[index].Alpha : -1;
}

TRect TChipsSprite::GetBoundsRect() const {
  return Bounds(Trunc(WorldX()), Trunc(WorldY()), ChipWidth * FMapWidth, ChipHeight * FMapHeight);
}

void TChipsSprite::RequestFullRedraw() {
  TDrawRect& dirty = Engine()->DrawRects;
  dirty.Clear();
  dirty.Add(dirty.Bounds);
  NeedRedraw = true;
  FRedrawCount = 2;
  PageState.fill({.Frame = 0});
}

void TChipsSprite::Refresh() {
  RequestFullRedraw();
  if (!CacheSurface) return;
  const TRect& screen = Engine()->DrawRects.Bounds;
  FCacheOffset = {(screen.Left + screen.Right - CacheSurface->Width()) / 2 - Trunc(WorldX()),
                  (screen.Top + screen.Bottom - CacheSurface->Height()) / 2 - Trunc(WorldY())};
  DrawRegion(*CacheSurface, {}, CacheSurface->ClientRect().Moved(FCacheOffset.X, FCacheOffset.Y));
  FCacheCopy = FMap;
}

// Brings `copy` up to date within `cells` and calls changed(column, row) for each cell that differed in any
// layer.
template <class TVisit>
void TChipsSprite::CatchUp(TCells& copy, const TRect& cells, TVisit changed) {
  for (int row = cells.Top; row < cells.Bottom; ++row) {
    bool same = true;
    for (int layer = 0; same && layer < LayerCount(); ++layer) {
      const int first = CellIndex(layer, cells.Left, row);
      same = std::equal(FMap.data() + first, FMap.data() + first + cells.Width(), copy.data() + first);
    }
    if (same) continue;
    for (int column = cells.Left; column < cells.Right; ++column) {
      bool differs = false;
      for (int layer = 0; layer < LayerCount(); ++layer) {
        const int index = CellIndex(layer, column, row);
        differs |= copy[index] != FMap[index];
        copy[index] = FMap[index];
      }
      if (differs) changed(column, row);
    }
  }
}

void TChipsSprite::UpdateTiles() {
  if (ChipWidth <= 0 || ChipHeight <= 0) return;
  TDrawRect& dirty = Engine()->DrawRects;
  const TRect map = GetBoundsRect();
  const TRect screen = dirty.Bounds.Moved(-map.Left, -map.Top);
  const TRect cells =
      RectIntersection({0, 0, FMapWidth, FMapHeight},
                       {screen.Left / ChipWidth, screen.Top / ChipHeight, (screen.Right - 1) / ChipWidth + 1,
                        (screen.Bottom - 1) / ChipHeight + 1});
  if (cells.Empty()) return;

  if (CacheSurface) CatchUp(FCacheCopy, cells, [this](int column, int row) { RedrawCell(column, row); });
  CatchUp(FPageCopy[Engine()->DrawPage], cells, [&](int column, int row) {
    dirty.Add(Bounds(map.Left + column * ChipWidth, map.Top + row * ChipHeight, ChipWidth, ChipHeight));
  });
}

void TChipsSprite::RedrawCell(int column, int row) {
  const TRect cell = Bounds(column * ChipWidth, row * ChipHeight, ChipWidth, ChipHeight);
  const TPoint at{cell.Left - FCacheOffset.X, cell.Top - FCacheOffset.Y};
  DrawBackground(*CacheSurface, at, cell);
  DrawChipPart(*CacheSurface, {0, 0, ChipWidth, ChipHeight}, at, column, row);
}

void TChipsSprite::DrawRegion(TDirectDrawSurface& dest, TPoint at, const TRect& region) const {
  if (&dest == CacheSurface) DrawBackground(dest, at, region);
  ForEachCell(ChipOrigin, {ChipWidth, ChipHeight}, region, at,
              [&](const TRect& part, TPoint place, int column, int row) {
                DrawChipPart(dest, part, place, column, row);
              });
}

void TChipsSprite::DrawBackground(TDirectDrawSurface& dest, TPoint at, const TRect& region) const {
  if (!BackSurface) {
    dest.FillRect(Bounds(at.X, at.Y, region.Width(), region.Height()), ColorToPixel(FBackColor));
    return;
  }
  ForEachCell(BackOrigin, {BackSurface->Width(), BackSurface->Height()}, region, at,
              [&](const TRect& part, TPoint place, int, int) {
                dest.Draw(place.X, place.Y, part, *BackSurface, false);
              });
}

void TChipsSprite::DrawChipPart(TDirectDrawSurface& dest, const TRect& part, TPoint at, int column,
                                int row) const {
  if (!Contains(column, row)) return;
  for (int index = 0; index < LayerCount(); ++index) {
    const TLayer& layer = FLayers[index];
    const int chip = FMap[CellIndex(index, column, row)];
    if (chip < 0 || !layer.Image) continue;
    if (layer.Alpha >= OpaqueAlpha) {
      layer.Image->DrawClipped(part, dest, at.X, at.Y, chip);
    } else if (layer.Alpha > 0) {
      layer.Image->DrawClippedAlpha(part, dest, Bounds(at.X, at.Y, part.Width(), part.Height()), chip,
                                    layer.Alpha);
    }
  }
}

void TChipsSprite::DoDraw() {
  const TDrawRect& dirty = Engine()->DrawRects;
  if (!NeedRedraw) {
    for (const TRect& rect : dirty.Rects()) Repaint(rect);
    return;
  }
  if (FRedrawCount > 0) --FRedrawCount;
  Repaint(dirty.Bounds);
}

void TChipsSprite::Repaint(const TRect& screenRect) const {
  TDirectDrawSurface& surface = *Engine()->Surface();
  const TRect& screen = Engine()->DrawRects.Bounds;
  const TPoint at{screenRect.Left - screen.Left, screenRect.Top - screen.Top};
  const TRect region = screenRect.Moved(-Trunc(WorldX()), -Trunc(WorldY()));
  if (CacheSurface) {
    surface.Draw(at.X, at.Y, region.Moved(-FCacheOffset.X, -FCacheOffset.Y), *CacheSurface, false);
  } else {
    DrawRegion(surface, at, region);
  }
}

}  // namespace tarnvik
