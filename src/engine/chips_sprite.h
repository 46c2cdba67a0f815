// A tile map of several layers. It finds its own changed cells and repaints only the dirty rectangles, from a
// cache surface when it has one.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/sprite.h"
#include "platform/graphics/image_list.h"

namespace tarnvik {

// Cells hold 16 bits and are read as signed: -1 is empty, and so is every cell outside the map.
class TChipsSprite : public TSprite {
 public:
  explicit TChipsSprite(TSprite* parent);

  // A new size loses the cells and the layers' images.
  void SetMapSize(int width, int height, int layers);
  int MapWidth() const { return FMapWidth; }
  int MapHeight() const { return FMapHeight; }
  int LayerCount() const { return static_cast<int>(FLayers.size()); }

  // Selects the layer of GetChip, SetChip and SetChipQuiet.
  void SetLayer(int index);
  int CurrentLayer() const { return FCurrentLayer; }
  int GetChip(int x, int y) const { return Contains(x, y) ? FMap[CellIndex(FCurrentLayer, x, y)] : -1; }
  // Raises OnChange when the cell changes.
  void SetChip(int x, int y, int value);
  void SetChipQuiet(int x, int y, int value);
  // Every cell of every layer, without OnChange.
  void Fill(int value);

  void SetLayerImage(int index, const TPictureCollectionItem* image);
  void SetLayerAlpha(int index, int alpha);
  // -1 for a layer that the map does not have.
  int GetLayerAlpha(int index) const;

  void SetBackColor(TColor color) { FBackColor = color; }
  TColor BackColor() const { return FBackColor; }

  void RequestFullRedraw();
  // Repaints the whole cache; due after a change of its size, the background or a layer's look.
  void Refresh();
  // Reports the visible cells that changed since they were painted on the current page.
  void UpdateTiles();

  TRect GetBoundsRect() const override;
  int GetDrawFrame() const override { return -FRedrawCount; }
  void DoDraw() override;

  int ChipWidth = 0;
  int ChipHeight = 0;
  TPoint ChipOrigin;
  TPoint BackOrigin;
  const TDirectDrawSurface* BackSurface = nullptr;  // tiled under the chips in the cache
  TDirectDrawSurface* CacheSurface = nullptr;
  std::function<void(TChipsSprite& sender, int x, int y)> OnChange;

 private:
  using TCells = std::vector<std::int16_t>;

  struct TLayer {
    const TPictureCollectionItem* Image = nullptr;
    int Alpha = OpaqueAlpha;
  };

  bool Contains(int x, int y) const { return x >= 0 && x < FMapWidth && y >= 0 && y < FMapHeight; }
  bool HasLayer(int index) const { return index >= 0 && index < LayerCount(); }
  int CellIndex(int layer, int x, int y) const { return (layer * FMapHeight + y) * FMapWidth + x; }

  template <class TVisit>
  void CatchUp(TCells& copy, const TRect& cells, TVisit changed);
  void RedrawCell(int column, int row);
  void DrawRegion(TDirectDrawSurface& dest, TPoint at, const TRect& region) const;
  void DrawBackground(TDirectDrawSurface& dest, TPoint at, const TRect& region) const;
  void DrawChipPart(TDirectDrawSurface& dest, const TRect& part, TPoint at, int column, int row) const;
  void Repaint(const TRect& screenRect) const;

  int FMapWidth = 0;
  int FMapHeight = 0;
  int FCurrentLayer = 0;
  std::vector<TLayer> FLayers{1};
  TCells FMap;
  std::array<TCells, 2> FPageCopy;
  // The cache is shared by both pages and repainted by Refresh, so neither page's copy tells what it shows.
  TCells FCacheCopy;
  TPoint FCacheOffset;
  TColor FBackColor = 0;
  int FRedrawCount = 0;
};

}  // namespace tarnvik
