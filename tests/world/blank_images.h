// The game's image list with plain pictures of the right sizes, for worlds that need no art.
#pragma once

#include "world/world.h"

namespace tarnvik {

// No picture's colour key, so whatever is drawn leaves a mark.
inline constexpr TPixel BlankPixel = 0x7BEF;

inline TDXImageList BlankImageList() {
  TDXImageList list = CreateImageList();
  for (int index = 0; index < ImageCount; ++index) {
    TDirectDrawSurface picture(ImageItems.at(index).Width, ImageItems.at(index).Height);
    picture.Fill(BlankPixel);
    list.Items(index).SetPicture(std::move(picture));
  }
  return list;
}

}  // namespace tarnvik
