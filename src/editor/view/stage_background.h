// What lies under the layers: the stage's picture, tiled or not, and its colour where the picture ends.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "editor/document/stage_document.h"
#include "platform/graphics/surface.h"

namespace karto {

class TStageBackground {
 public:
  // Pictures are looked for in `folder` and nowhere else.
  explicit TStageBackground(std::filesystem::path folder) : FFolder(std::move(folder)) {}

  // Loads the picture if the name is a new one. One that cannot be decoded throws, once, and counts as
  // missing.
  void SetBGBitmap(const std::string& name);
  void Reload();

  void Draw(tarnvik::TDirectDrawSurface& surface, const TStageOptions& options) const;

 private:
  std::filesystem::path FFolder;
  std::string FBGBitmap;
  std::optional<tarnvik::TDirectDrawSurface> FBGSurface;
};

}  // namespace karto
