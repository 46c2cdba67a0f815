// What the editor's tests share: a document with its tools, in field cells, and a scratch current directory.
#pragma once

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <QTemporaryDir>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "editor/document/stage_document.h"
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

// Texts as their bytes in hexadecimal, since the odd ones are what a test looks for.
inline void PrintTo(const TStageOptions& options, std::ostream* out) {
  const auto bytes = [out](const std::string& text) {
    for (const char byte : text) *out << fmt::format(" {:02X}", static_cast<unsigned char>(byte));
    *out << ";";
  };
  *out << "caption";
  bytes(options.StageCaption);
  *out << " tiles " << int{options.BGHTile} << " " << int{options.BGVTile} << "; pictures";
  bytes(options.BGBitmap);
  bytes(options.SIBitmap);
  *out << " colour " << options.BGColor << ", max " << options.MaxCount << ", counts";
  for (const auto count : options.EnemyCount) *out << " " << count;
}

// What a stage file may hold though the editor would never write it: tiling bytes beyond 0 and 1, and
// picture names that are no GBK text. The editor has to hand them on as they are.
struct TOddBytes {
  std::uint8_t TileH = 0;
  std::uint8_t TileV = 0;
  std::string BGBitmap;
  std::string SIBitmap;
};

inline const std::vector<TOddBytes> OddBytes{
    {0, 1, "\x81\x20", ""},
    {1, 2, "\xFF", "\xB5\xD8.jpg"},
    {2, 127, "\x81 .bmp", "\xFF"},
    {127, 255, std::string(62, 'x') + "\xFF", "\x80"},
    {255, 0, "in\\\xA1", std::string(62, 'y') + "\xB5"},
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
