// The moving picture of the stage: it steps the animations and draws background, layers, overlays and info
// text.
#pragma once

#include <filesystem>

#include "editor/tools/tools.h"
#include "editor/view/stage_background.h"
#include "platform/graphics/image_list.h"

namespace tarnvik {
class TCanvas;
}

namespace karto {

// Draws on the surface that the document's engine has been given.
class TStageView {
 public:
  static constexpr int StepTime = 16;  // milliseconds

  TStageView(TStageDocument& document, const TTools& tools, std::filesystem::path pictureFolder);
  TStageView(const TStageView&) = delete;
  TStageView& operator=(const TStageView&) = delete;

  void Advance(int milliseconds);
  void Draw(int frameRate);

  TStageBackground Background;
  bool ShowGrid = false;
  bool ShowInfo = false;

 private:
  void DrawToolMarks(tarnvik::TCanvas& canvas) const;
  void DrawInfo(tarnvik::TCanvas& canvas, int frameRate) const;

  TStageDocument& FDocument;
  const TTools& FTools;
  tarnvik::TPictureCollectionItem FFlag;
  tarnvik::TPictureCollectionItem FChips;
  int FLag = 0;  // milliseconds not yet stepped; below 0 when the last step ran ahead
  unsigned FFrame = 0;
};

}  // namespace karto
