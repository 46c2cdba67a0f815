#include "editor/tools/tools.h"

#include <algorithm>
#include <cstdlib>

namespace karto {

using namespace tarnvik;

namespace {

// Where the cursor may be for the box to stay on the field.
constexpr TPoint BoxCursorMin{8, 8};
constexpr TPoint BoxCursorMax{615, 455};
constexpr int BoxCursorOffset = 4;

constexpr TPoint CellAt(TPoint pixel) {
  return {pixel.X / CellSize, pixel.Y / CellSize};
}

// A drag that leaves the surface reaches the border ring, which the stage does not store and the game
// fills with its own border: a wall painted there would only cast a shadow that no saved stage has.
constexpr bool InField(TPoint cell) {
  return IsFieldCell(cell.X + 1, cell.Y + 1);
}

}  // namespace

bool TTools::ShowAll() const {
  return FDocument.Layers.FGLayer.Visible;
}

void TTools::SetShowAll(bool showAll) {
  FDocument.Layers.ShowObjects(showAll);
}

TTools::TBrush TTools::GetBrush() {
  const int first = BrushTable.at(BrushIndex);
  const int count = std::min(BrushTable.at(BrushIndex + 1) - first, ChipGroupSize);
  const bool objects = first == ChipNone ? ShowAll() : first >= ChipTrees;
  // Nobody should paint what they cannot see.
  if (objects && !ShowAll()) SetShowAll(true);
  return {first, count, objects ? FDocument.Layers.FGLayer : FDocument.Layers.BGLayer};
}

TRect TTools::BoxRect() const {
  const auto snap = [](int pixel) { return (pixel - BoxCursorOffset) & ~(CellSize - 1); };
  return Bounds(snap(FCur.X), snap(FCur.Y), 2 * CellSize, 2 * CellSize);
}

void TTools::PenAt(int x, int y) {
  const TBrush brush = GetBrush();
  const TPoint start = CellAt(FDown);
  const TPoint cell = CellAt({x, y});
  // A stroke shows the brush's variants in turn.
  const int distance = std::abs(start.X + start.Y - (cell.X + cell.Y));
  if (InField(cell)) brush.Layer.SetChip(cell.X + 1, cell.Y + 1, brush.First + distance % brush.Count);
}

void TTools::BoxAt() {
  const TRect box = BoxRect();
  for (int y = box.Top; y < box.Bottom; y += CellSize) {
    for (int x = box.Left; x < box.Right; x += CellSize) PenAt(x, y);
  }
}

void TTools::Paint(int x, int y) {
  if (ToolMode == TToolMode::Pencil) {
    PenAt(x, y);
  } else {
    BoxAt();
  }
}

void TTools::Fill(TPoint from, TPoint to) {
  const TBrush brush = GetBrush();
  FDocument.SaveHistory();
  int variant = FDocument.Random(brush.Count);
  // Every cell of the drag takes its draw, also those past the edge of the field, which are not painted.
  const TRect cells = RectUnion(Bounds(from.X, from.Y, 1, 1), Bounds(to.X, to.Y, 1, 1));
  for (int row = cells.Top; row < cells.Bottom; ++row) {
    for (int column = cells.Left; column < cells.Right; ++column) {
      // Steel looks wrong in the diagonal stripes that suit the rest.
      if (IsSteel(brush.First)) variant = FDocument.Random(3);
      if (InField({column, row}))
        brush.Layer.SetChip(column + 1, row + 1, brush.First + (variant + column + row) % brush.Count);
    }
  }
}

void TTools::MouseDown(int x, int y) {
  FDown = {x, y};
  if (!PaintsWhileDragging() || !Pressed()) return;
  FDocument.SaveHistory();
  Paint(x, y);
}

void TTools::MouseMove(int x, int y) {
  FCur = {x, y};
  if (ToolMode == TToolMode::Box) {
    FCur = {std::clamp(x, BoxCursorMin.X, BoxCursorMax.X), std::clamp(y, BoxCursorMin.Y, BoxCursorMax.Y)};
  }
  if (PaintsWhileDragging() && Pressed()) Paint(x, y);
}

void TTools::MouseUp(int x, int y) {
  FCur = {x, y};
  if (Pressed() && ToolMode == TToolMode::Fill) Fill(CellAt(FDown), CellAt(FCur));
  if (Pressed() && ToolMode == TToolMode::Select) Selection.Select(CellAt(FDown), CellAt(FCur));
  FDown = NoPress;
}

}  // namespace karto
