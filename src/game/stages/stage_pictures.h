// The two pictures that come from the folder "Map": the ground's background and the stage-in picture. Names
// are GBK, and a picture is read only when its name changes.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/graphics/surface.h"

namespace tarnvik {

class TGame;

class TStagePictures {
 public:
  explicit TStagePictures(TGame& game);

  // The colour shows where there is no picture.
  void SetBackground(const std::string& name, TColor color);
  void SetBackground(const std::string& name);
  // A missing picture leaves the last one in the image list.
  void SetStageInPicture(const std::string& name);
  void SetShadowAlpha(int alpha);
  // Reads both pictures again and repaints, after the display was set up anew.
  void Restore();

  const std::string& BackgroundName() const { return FBackgroundName; }
  const std::string& StageInName() const { return FStageInName; }
  bool StageInLoaded() const { return FStageInLoaded; }
  // The last background that could be read.
  const TDirectDrawSurface& BackgroundSurface() const { return FBackgroundSurface; }

  // The stage's tiling flags, which only the clients are told.
  bool TileH = false;
  bool TileV = false;

 private:
  std::optional<TDirectDrawSurface> Load(const std::string& name);
  void LoadBackground();
  void LoadStageIn();

  TGame& FGame;
  std::string FBackgroundName;
  std::string FStageInName;
  bool FStageInLoaded = false;
  TDirectDrawSurface FBackgroundSurface;
  TDirectDrawSurface FCacheSurface;
  std::set<std::string> FDamaged;  // reported once, and missing from then on
};

}  // namespace tarnvik
