// The four tools and twenty brushes, and what the mouse does with them on the map.
#pragma once

#include <array>
#include <cstdint>

#include "editor/tools/selection.h"

namespace karto {

enum class TToolMode : std::uint8_t { Select, Fill, Pencil, Box };

// The first chip of each brush; a brush runs up to the next entry, but over four chips at most.
inline constexpr std::array BrushTable{-1, 0,  4,  8,  12, 24, 28, 30, 32, 34, 36,
                                       37, 38, 39, 40, 44, 48, 52, 56, 60, 64};
inline constexpr int BrushCount = static_cast<int>(BrushTable.size()) - 1;

// Positions are surface pixels, and lie outside the surface while a drag leaves the window.
class TTools {
 public:
  explicit TTools(TStageDocument& document) : Selection(document), FDocument(document) {}

  // The press is the left button's; the release is any button's.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);

  bool Pressed() const { return FDown.X >= 0 && FDown.Y >= 0; }
  TRect DragRect() const { return {FDown.X, FDown.Y, FCur.X, FCur.Y}; }
  // The 2 x 2 cells that the box tool would paint.
  TRect BoxRect() const;

  // Off, only the ground shows, and the eraser works on it. Loading a stage shows all layers again.
  bool ShowAll() const;
  void SetShowAll(bool showAll);

  TToolMode ToolMode = TToolMode::Select;
  int BrushIndex = 0;
  TSelection Selection;

 private:
  struct TBrush {
    int First;
    int Count;
    TBackgroundSprite& Layer;
  };

  static constexpr tarnvik::TPoint NoPress{-1, -1};

  bool PaintsWhileDragging() const { return ToolMode == TToolMode::Pencil || ToolMode == TToolMode::Box; }
  TBrush GetBrush();
  void Paint(int x, int y);
  void PenAt(int x, int y);
  void BoxAt();
  void Fill(tarnvik::TPoint from, tarnvik::TPoint to);

  TStageDocument& FDocument;
  tarnvik::TPoint FDown = NoPress;
  tarnvik::TPoint FCur;
};

}  // namespace karto
