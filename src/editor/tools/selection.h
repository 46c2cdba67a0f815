// The selected rectangle of cells, the clip buffer, and what can be done with the two.
#pragma once

#include "editor/document/stage_document.h"

namespace karto {

// The selection may reach beyond the field, or leave it. Cells out there read as empty, and those of the
// border ring stay border whatever is written to them.
class TSelection {
 public:
  explicit TSelection(TStageDocument& document) : FDocument(document) {}

  // In surface pixels.
  TRect Rect() const;
  // Two opposite corners, as field cells, in any order.
  void Select(tarnvik::TPoint from, tarnvik::TPoint to);
  void MoveSelection(int dx, int dy) { FCells = FCells.Moved(dx, dy); }

  // These take no snapshot, since one command may combine several of them.
  void ClearSelection();
  void CopySelection();
  void PasteSelection();

  // These take their own snapshot, unless there is nothing to exchange.
  void MirrorSelectionH();
  void MirrorSelectionV();

 private:
  struct TCell {
    int Ground = tarnvik::ChipNone;
    int Object = tarnvik::ChipNone;
  };

  TCell Read(int column, int row) const;
  void Write(int column, int row, TCell cell);
  void Exchange(tarnvik::TPoint a, tarnvik::TPoint b);

  TStageDocument& FDocument;
  TRect FCells{0, 0, tarnvik::FieldWidth, tarnvik::FieldHeight};
  int FClipWidth = 0;
  int FClipHeight = 0;
  std::array<std::array<TCell, tarnvik::FieldHeight>, tarnvik::FieldWidth> FClip{};
};

}  // namespace karto
