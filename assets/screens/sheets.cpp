#include "sheets.h"

namespace tarnvik::art {

QImage Pattern(const QImage& sheet, QSize size, int index, QRgb key) {
  const int perRow = sheet.width() / size.width();
  const QPoint corner(index % perRow * size.width(), index / perRow * size.height());
  QImage pattern = sheet.copy({corner, size}).convertToFormat(QImage::Format_ARGB32);
  // The game compares colours in 16 bits.
  constexpr QRgb Significant = 0xf8fcf8;
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) {
      if (((pattern.pixel(x, y) ^ key) & Significant) == 0) {
        pattern.setPixel(x, y, 0);
      }
    }
  }
  return pattern;
}

}  // namespace tarnvik::art
