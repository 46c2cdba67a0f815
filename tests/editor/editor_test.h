// What the editor's tests share: a document with its tools, in field cells, and a scratch current directory.
#pragma once

#include <gmock/gmock.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <vector>

#include "editor/tools/edit_keys.h"
#include "platform/input/virtual_keys.h"

namespace karto {

using namespace tarnvik;

inline constexpr TShiftState Ctrl{.Ctrl = true};
inline constexpr TShiftState CtrlShift{.Shift = true, .Ctrl = true};
inline constexpr TShiftState Alt{.Alt = true};

class TDocumentTest : public testing::Test {
 protected:
  int Ground(int c, int r) const { return Document.Layers.BGLayer.GetChip(c + 1, r + 1); }
  int Object(int c, int r) const { return Document.Layers.FGLayer.GetChip(c + 1, r + 1); }
  int Shadow(int c, int r) const { return Document.Layers.ShadowLayer.GetChip(c, r); }
  void SetGround(int c, int r, int chip) { Document.Layers.BGLayer.SetChip(c + 1, r + 1, chip); }
  void SetObject(int c, int r, int chip) { Document.Layers.FGLayer.SetChip(c + 1, r + 1, chip); }

  std::vector<int> Objects(int c, int r, int count) const {
    std::vector<int> chips;
    for (int i = 0; i < count; ++i) chips.push_back(Object(c + i, r));
    return chips;
  }

  // Presses in the first cell, moves through the others and releases in the last.
  void Drag(TToolMode tool, const std::vector<TPoint>& cells) {
    const auto pixel = [](int cell) { return cell * CellSize + (cell < 0 ? 0 : 8); };
    Tools.ToolMode = tool;
    for (const TPoint& cell : cells) {
      Tools.MouseMove(pixel(cell.X), pixel(cell.Y));
      if (&cell == &cells.front()) Tools.MouseDown(pixel(cell.X), pixel(cell.Y));
    }
    Tools.MouseUp(pixel(cells.back().X), pixel(cells.back().Y));
  }
  void Select(TPoint from, TPoint to) { Drag(TToolMode::Select, {from, to}); }
  void Key(int key, TShiftState shift = {}) { RunEditKey(Document, Tools, key, shift); }

  TStageDocument Document;
  TTools Tools{Document};
};

class TScratchFolder {
 public:
  TScratchFolder() {
    std::filesystem::current_path(FFolder.path().toStdString());
    std::filesystem::create_directory("Map");
  }
  ~TScratchFolder() { std::filesystem::current_path(FPrevious); }

 private:
  std::filesystem::path FPrevious = std::filesystem::current_path();
  QTemporaryDir FFolder;
};

inline void WriteText(const std::filesystem::path& file, std::string_view text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline void WriteStages(const std::vector<TStageData>& stages) {
  std::string bytes;
  for (const TStageData& stage : stages) {
    const auto record = EncodeStage(stage);
    bytes.append(record.begin(), record.end());
  }
  WriteText("Stage.Dat", bytes);
}

}  // namespace karto
