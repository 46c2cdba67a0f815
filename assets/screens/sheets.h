// Access to the game's own sprite sheets, so that icons and help pages show what the player sees.
#pragma once

#include <QImage>

namespace tarnvik::art {

// Pattern `index` of a sheet, counted row by row, with the colour key made transparent.
QImage Pattern(const QImage& sheet, QSize size, int index, QRgb key = qRgb(248, 0, 248));

}  // namespace tarnvik::art
