// Small operations on pictures whose pixels are either solid or clear.
#pragma once

#include <QImage>

namespace tarnvik::art {

inline constexpr QRgb Outline = 0xFF10121A;

QRgb Blend(QRgb from, QRgb to, double amount);
QImage ClearImage(QSize size);
void Paste(QImage& target, QPoint at, const QImage& source);
QImage Outlined(const QImage& image);
// A closed ring round everything solid, corners included, so that no light pixel touches the clear ones.
QImage Rimmed(const QImage& image);
// The pixels of one saturated colour family, `from` +- 30 degrees of hue, in another hue of the same shades.
QImage Repainted(const QImage& image, int fromHue, int toHue);
QImage Shrunk(const QImage& image, int size);
// The picture on the colour that the game leaves out.
QImage OnKey(const QImage& image, QRgb key);

// The baked sprite sheets.
class TSprites {
 public:
  explicit TSprites(const QString& folder);

  QImage Tank(int look) const;  // facing up
  QImage Badge(int bonusKind) const;

 private:
  QImage FTanks;
  QImage FBadges;
};

}  // namespace tarnvik::art
