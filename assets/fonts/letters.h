// The typeface: letters as pen strokes with cut corners, drawn at any size with a dark outline.
#pragma once

#include <QImage>
#include <array>
#include <string_view>

namespace tarnvik::art {

// One size of the typeface. Columns and Rows say where the strokes' grid lies in the cell; they are chosen
// so that straight strokes fill whole pixels.
struct TFace {
  QSize Cell;
  std::array<double, 5> Columns;
  std::array<double, 9> Rows;
  double Stroke;
  double Outline;
  QRgb Top;
  QRgb Bottom;
};

// The game also draws the medium and the large face at half size, so their strokes are of even width.
inline constexpr TFace SmallFace{.Cell = {8, 16},
                                 .Columns = {1.5, 2.75, 4, 5.25, 6.5},
                                 .Rows = {2.5, 4, 5.5, 7.5, 9.5, 11, 12.5, 13.5, 14.5},
                                 .Stroke = 1.4,
                                 .Outline = 0.9,
                                 .Top = 0xFFFFFF,
                                 .Bottom = 0xE4EEF6};
inline constexpr TFace MediumFace{.Cell = {12, 24},
                                  .Columns = {2, 4, 6, 8, 10},
                                  .Rows = {3, 5, 8, 10, 13, 16, 18, 20, 22},
                                  .Stroke = 2.2,
                                  .Outline = 1,
                                  .Top = 0xFFFFFF,
                                  .Bottom = 0xCFE2F0};
inline constexpr TFace LargeFace{.Cell = {18, 36},
                                 .Columns = {3, 6, 9, 12, 15},
                                 .Rows = {5, 8, 12, 16, 20, 24, 28, 30.5, 33},
                                 .Stroke = 3.8,
                                 .Outline = 1.4,
                                 .Top = 0xFFFAE0,
                                 .Bottom = 0xF0B040};

// A clear cell for a code that is no printable character.
QImage Letter(const TFace& face, int code);
QImage Lettering(const TFace& face, std::string_view text);

}  // namespace tarnvik::art
