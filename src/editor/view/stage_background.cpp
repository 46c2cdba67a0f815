#include "editor/view/stage_background.h"

#include "base/text.h"
#include "platform/files/files.h"
#include "platform/graphics/picture.h"

namespace karto {

using namespace tarnvik;

void TStageBackground::SetBGBitmap(const std::string& name) {
  if (name == FBGBitmap) return;
  FBGBitmap = name;
  Reload();
}

void TStageBackground::Reload() {
  FBGSurface.reset();
  if (const auto file = FindInFolder(FFolder, GbkToUtf8(FBGBitmap))) FBGSurface = LoadPicture(*file);
}

void TStageBackground::Draw(TDirectDrawSurface& surface, const TStageOptions& options) const {
  surface.Fill(ColorToPixel(options.BGColor));
  if (!FBGSurface || FBGSurface->ClientRect().Empty()) return;
  const TDirectDrawSurface& picture = *FBGSurface;
  const int right = options.BGHTile ? surface.Width() : 1;
  const int bottom = options.BGVTile ? surface.Height() : 1;
  for (int y = 0; y < bottom; y += picture.Height()) {
    for (int x = 0; x < right; x += picture.Width()) surface.Draw(x, y, picture.ClientRect(), picture, false);
  }
}

}  // namespace karto
