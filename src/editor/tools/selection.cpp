#include "editor/tools/selection.h"

#include <algorithm>

namespace karto {

using namespace tarnvik;

TRect TSelection::Rect() const {
  return {FCells.Left * CellSize, FCells.Top * CellSize, FCells.Right * CellSize, FCells.Bottom * CellSize};
}

void TSelection::Select(TPoint from, TPoint to) {
  FCells = RectUnion(Bounds(from.X, from.Y, 1, 1), Bounds(to.X, to.Y, 1, 1));
}

TSelection::TCell TSelection::Read(int column, int row) const {
  if (!IsFieldCell(column + 1, row + 1)) return {};
  const TMapLayers& layers = FDocument.Layers;
  return {layers.BGLayer.GetChip(column + 1, row + 1), layers.FGLayer.GetChip(column + 1, row + 1)};
}

// Whatever lands on the ring becomes border again, as the game would make it.
void TSelection::Write(int column, int row, TCell cell) {
  if (!IsFieldCell(column + 1, row + 1)) cell = {ChipBorder, ChipBorder};
  FDocument.Layers.SetCell(column + 1, row + 1, cell.Ground, cell.Object);
}

void TSelection::ClearSelection() {
  for (int row = FCells.Top; row < FCells.Bottom; ++row) {
    for (int column = FCells.Left; column < FCells.Right; ++column) Write(column, row, {});
  }
}

void TSelection::CopySelection() {
  FClipWidth = std::min(FCells.Width(), FieldWidth);
  FClipHeight = std::min(FCells.Height(), FieldHeight);
  for (int j = 0; j < FClipHeight; ++j) {
    for (int i = 0; i < FClipWidth; ++i) FClip[i][j] = Read(FCells.Left + i, FCells.Top + j);
  }
}

void TSelection::PasteSelection() {
  for (int j = 0; j < std::min(FClipHeight, FCells.Height()); ++j) {
    for (int i = 0; i < std::min(FClipWidth, FCells.Width()); ++i) {
      Write(FCells.Left + i, FCells.Top + j, FClip[i][j]);
    }
  }
}

void TSelection::Exchange(TPoint a, TPoint b) {
  const TCell first = Read(a.X, a.Y);
  const TCell second = Read(b.X, b.Y);
  Write(a.X, a.Y, second);
  Write(b.X, b.Y, first);
}

void TSelection::MirrorSelectionH() {
  if (FCells.Width() < 2) return;
  FDocument.SaveHistory();
  for (int row = FCells.Top; row < FCells.Bottom; ++row) {
    for (int k = 0; k < FCells.Width() / 2; ++k)
      Exchange({FCells.Left + k, row}, {FCells.Right - 1 - k, row});
  }
}

void TSelection::MirrorSelectionV() {
  if (FCells.Height() < 2) return;
  FDocument.SaveHistory();
  for (int k = 0; k < FCells.Height() / 2; ++k) {
    for (int column = FCells.Left; column < FCells.Right; ++column) {
      Exchange({column, FCells.Top + k}, {column, FCells.Bottom - 1 - k});
    }
  }
}

}  // namespace karto
