#include "game/stages/stage_pictures.h"

#include "base/text.h"
#include "game/game.h"
#include "platform/files/files.h"
#include "platform/graphics/picture.h"
#include "world/map/tiles.h"

namespace tarnvik {

TStagePictures::TStagePictures(TGame& game) : FGame(game), FCacheSurface(ScreenWidth, ScreenHeight) {
  game.World.GroundMap.CacheSurface = &FCacheSurface;
  game.World.GroundMap.Refresh();
}

void TStagePictures::SetBackground(const std::string& name) {
  SetBackground(name, FGame.World.GroundMap.BackColor());
}

void TStagePictures::SetBackground(const std::string& name, TColor color) {
  TChipsSprite& ground = FGame.World.GroundMap;
  if (name == FBackgroundName && color == ground.BackColor()) return;
  ground.SetBackColor(color);
  if (name != FBackgroundName) {
    FBackgroundName = name;
    LoadBackground();
  }
  ground.Refresh();
  FGame.Link().SendBackground();
}

void TStagePictures::SetStageInPicture(const std::string& name) {
  if (name == FStageInName) return;
  FStageInName = name;
  LoadStageIn();
  FGame.Link().SendStageInPicture();
}

void TStagePictures::SetShadowAlpha(int alpha) {
  TChipsSprite& ground = FGame.World.GroundMap;
  if (alpha == ground.GetLayerAlpha(GroundShadowLayer)) return;
  ground.SetLayerAlpha(GroundShadowLayer, alpha);
  ground.Refresh();
}

void TStagePictures::Restore() {
  LoadBackground();
  LoadStageIn();
  FGame.World.GroundMap.Refresh();
}

void TStagePictures::LoadBackground() {
  std::optional<TDirectDrawSurface> picture = Load(FBackgroundName);
  FGame.World.GroundMap.BackSurface = picture ? &FBackgroundSurface : nullptr;
  if (picture) FBackgroundSurface = std::move(*picture);
}

void TStagePictures::LoadStageIn() {
  std::optional<TDirectDrawSurface> picture = Load(FStageInName);
  FStageInLoaded = picture.has_value();
  if (picture) FGame.World.Image(TImage::StageIn).SetPicture(std::move(*picture));
}

std::optional<TDirectDrawSurface> TStagePictures::Load(const std::string& name) {
  const auto file = FindInFolder(FGame.DataFolder / "Map", GbkToUtf8(name));
  if (!file || FDamaged.contains(name)) return std::nullopt;
  try {
    return LoadPicture(*file);
  } catch (const EInvalidGraphic& error) {
    FDamaged.insert(name);
    FGame.Shell.ShowError(
        std::make_exception_ptr(EInvalidGraphic(std::string("图片已损坏，无法显示：") + error.what())));
    return std::nullopt;
  }
}

}  // namespace tarnvik
