#include "editor/tools/edit_keys.h"

#include <algorithm>

namespace karto {

using namespace tarnvik;

namespace {

constexpr TShiftState CtrlOnly{.Ctrl = true};
constexpr TShiftState CtrlShift{.Shift = true, .Ctrl = true};

struct TMoveKey {
  int Key;
  int DX;
  int DY;
};

// The diagonals are the corners of the numeric pad.
constexpr std::array<TMoveKey, 8> MoveKeys{{
    {vk::Left, -1, 0},
    {vk::Right, 1, 0},
    {vk::Up, 0, -1},
    {vk::Down, 0, 1},
    {vk::Home, -1, -1},
    {vk::PageUp, 1, -1},
    {vk::End, -1, 1},
    {vk::PageDown, 1, 1},
}};

// With Ctrl the contents come along; with Shift as well they also stay behind.
void Move(TStageDocument& document, TSelection& selection, const TMoveKey& move, TShiftState shift) {
  if (shift.Ctrl) {
    document.SaveHistory();
    selection.CopySelection();
    if (!shift.Shift) selection.ClearSelection();
  }
  selection.MoveSelection(move.DX, move.DY);
  if (shift.Ctrl) selection.PasteSelection();
}

void RunSelectionKey(TStageDocument& document, TSelection& selection, int key, TShiftState shift) {
  if (shift.Alt) {
    if (key == vk::Left || key == vk::Right) selection.MirrorSelectionH();
    if (key == vk::Up || key == vk::Down) selection.MirrorSelectionV();
  } else if (const auto move = std::ranges::find(MoveKeys, key, &TMoveKey::Key); move != MoveKeys.end()) {
    Move(document, selection, *move, shift);
  } else if (key == vk::Insert || (key == 'V' && shift == CtrlOnly)) {
    document.SaveHistory();
    selection.PasteSelection();
  } else if (key == vk::Delete) {
    document.SaveHistory();
    selection.ClearSelection();
  } else if (key == 'X' && shift == CtrlOnly) {
    selection.CopySelection();
    document.SaveHistory();
    selection.ClearSelection();
  } else if (key == 'C' && shift == CtrlOnly) {
    selection.CopySelection();
  }
}

}  // namespace

void RunEditKey(TStageDocument& document, TTools& tools, int key, TShiftState shift) {
  if (key == 'Z' && shift == CtrlOnly) {
    document.Undo();
  } else if (key == 'Z' && shift == CtrlShift) {
    document.Redo();
  } else if (tools.ToolMode == TToolMode::Select) {
    RunSelectionKey(document, tools.Selection, key, shift);
  }
}

}  // namespace karto
