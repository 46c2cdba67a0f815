#include <QPainter>

#include "letters.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr int SymbolSize = 24;
constexpr int TopLevel = 3;

// The spare lives are both players' common stock, so their tank wears neither player's paint (the first
// player's is amber, the second's teal) and no ground's colour either: violet.
constexpr int FirstPlayerHue = 36;
constexpr int SpareLifeHue = 280;

// The first of each symbol's two codes in the medium font.
constexpr int LevelCode = 0;
constexpr int SpareTankCode = 8;
constexpr int LifeCode = 10;
constexpr int SpeedCode = 12;
constexpr int PowerCode = 14;
constexpr int LifePointsCode = 16;  // two points; the next code is a single one
constexpr int ArmourCode = 18;
constexpr int WeaponCode = 126;

// The display shows the badge of the bonus item that changes the value. The plain gun has no item of its
// own and takes the ammunition's.
constexpr int SpeedBadge = 0;
constexpr int LifeBadge = 1;
constexpr int PowerBadge = 2;
constexpr std::array ArmourBadges{5, 6, 7, 8};
constexpr std::array WeaponBadges{19, 20, 21, 22, 23, 24};

class TFontSheet {
 public:
  // The head-up display blends its fonts faintly over any ground; a rim keeps them apart from it.
  TFontSheet(const TFace& face, int columns, int rows, bool rimmed)
      : FCell(face.Cell),
        FColumns(columns),
        FRimmed(rimmed),
        FImage(ClearImage({FCell.width() * columns, FCell.height() * rows})) {
    for (int code = ' '; code <= '~'; ++code) Put(code, Letter(face, code));
  }

  // A picture two cells wide takes this code and the next.
  void Put(int code, const QImage& drawn) {
    const QImage picture = FRimmed ? Rimmed(drawn) : drawn;
    QPainter painter(&FImage);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (int x = 0; x < picture.width(); x += FCell.width(), ++code) {
      painter.drawImage(QPoint(code % FColumns * FCell.width(), code / FColumns * FCell.height()), picture,
                        QRect({x, 0}, FCell));
    }
  }

  const QImage& Image() const { return FImage; }

 private:
  QSize FCell;
  int FColumns;
  bool FRimmed;
  QImage FImage;
};

void Bar(QImage& image, const QRect& rect, QRgb color) {
  QPainter painter(&image);
  painter.fillRect(rect, Blend(color, Outline, 0.3));
  painter.fillRect(rect.adjusted(0, 0, -1, -1), Blend(color, qRgb(255, 255, 255), 0.45));
  painter.fillRect(rect.adjusted(1, 1, -1, -1), color);
}

QImage LevelGauge(int level) {
  constexpr QRgb Unlit = qRgb(62, 70, 86);
  const QRgb lit = level == TopLevel ? qRgb(255, 218, 84) : qRgb(236, 241, 245);
  QImage gauge = ClearImage({SymbolSize, SymbolSize});
  for (int step = 0; step < TopLevel; ++step) {
    const int height = 8 + 5 * step;
    Bar(gauge, {2 + 7 * step, 21 - height, 5, height}, step < level ? lit : Unlit);
  }
  return Outlined(gauge);
}

QImage LifePoints() {
  QImage points = ClearImage({SymbolSize, SymbolSize});
  for (const int x : {1, 7, 13}) Bar(points, {x, 4, 4, 16}, qRgb(140, 244, 84));
  return Outlined(points);
}

QImage RankDigit(int rank) {
  struct TMetal {
    QRgb Top;
    QRgb Bottom;
  };
  constexpr std::array<TMetal, 4> Metals{
      {{0xFFF6B0, 0xF6B020}, {0xFFFFFF, 0xA8B8C8}, {0xFFD0A0, 0xC86C38}, {0xD8F0FA, 0x6CA4C8}}};
  const TMetal metal = Metals.at(std::min<std::size_t>(rank, Metals.size()) - 1);
  const TFace face{.Cell = {36, 36},
                   .Columns = {10, 15, 20, 25, 30},
                   .Rows = {5, 9, 13, 17, 22, 26, 30, 30, 30},
                   .Stroke = 6,
                   .Outline = 1.8,
                   .Top = metal.Top,
                   .Bottom = metal.Bottom};
  return Letter(face, '0' + rank);
}

}  // namespace

QImage SmallFont() {
  return TFontSheet(SmallFace, 32, 4, true).Image();
}

QImage MediumFont(const TSprites& sprites) {
  TFontSheet sheet(MediumFace, 16, 9, true);
  const auto putBadge = [&](int code, int kind) { sheet.Put(code, Shrunk(sprites.Badge(kind), SymbolSize)); };
  for (int level = 0; level <= TopLevel; ++level) sheet.Put(LevelCode + 2 * level, LevelGauge(level));
  sheet.Put(SpareTankCode, Repainted(Shrunk(sprites.Tank(0), SymbolSize), FirstPlayerHue, SpareLifeHue));
  putBadge(LifeCode, LifeBadge);
  putBadge(SpeedCode, SpeedBadge);
  putBadge(PowerCode, PowerBadge);
  sheet.Put(LifePointsCode, LifePoints());
  for (int i = 0; i < std::ssize(ArmourBadges); ++i) putBadge(ArmourCode + 2 * i, ArmourBadges[i]);
  for (int i = 0; i < std::ssize(WeaponBadges); ++i) putBadge(WeaponCode + 2 * i, WeaponBadges[i]);
  return sheet.Image();
}

QImage LargeFont() {
  TFontSheet sheet(LargeFace, 32, 4, false);
  for (int rank = 1; rank <= 9; ++rank) sheet.Put(2 * rank, RankDigit(rank));
  return sheet.Image();
}

}  // namespace tarnvik::art
