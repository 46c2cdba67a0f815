// The two pages behind F1. They are set with the game's own sheets, so they cannot show a symbol
// that the player never meets.
#pragma once

#include <QImage>

namespace tarnvik::art {

struct THelpSheets {
  QImage Items;
  QImage Chips;
  QImage Tanks;
  QImage Flag;
  QImage Font;
  QImage SmallFont;
};

QImage ItemHelp(const QImage& backdrop, const THelpSheets& sheets);
QImage ScreenHelp(const QImage& backdrop, const QImage& ground, const THelpSheets& sheets);

}  // namespace tarnvik::art
