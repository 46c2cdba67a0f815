#include "letters.h"
#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr QRect Panel(0, 0, 264, 307);
constexpr QRgb Brass = qRgb(200, 158, 72);
constexpr QRgb Slate = qRgb(72, 84, 104);
constexpr QRgb Well = qRgb(34, 41, 54);
constexpr QRgb Light = qRgb(255, 252, 236);

// The wells lie under the texts that the game writes on the panel.
constexpr QRect HitsWell(20, 70, 108, 24);
constexpr QRect CombosWell(136, 70, 110, 24);
constexpr QRect KillsWell(20, 100, 226, 132);
constexpr QRect TotalWell(168, 252, 78, 42);
constexpr int FirstRowTop = 102;
constexpr int RowHeight = 32;
constexpr std::array TankColumns{26, 90};

// The enemy kind that stands for each of a row's two counts.
constexpr std::array<std::array<int, 2>, 4> RowKinds{{{0, 2}, {4, 20}, {16, 8}, {12, 14}}};
constexpr int FirstEnemyLook = 4;

// A plate with cut corners, lit from the upper left; a negative relief sinks it.
void Plate(QImage& image, const QRect& rect, int cut, QRgb color, double relief) {
  const auto inside = [&](int x, int y) {
    const int dx = std::min(x - rect.left(), rect.right() - x);
    const int dy = std::min(y - rect.top(), rect.bottom() - y);
    return dx >= 0 && dy >= 0 && dx + dy >= cut;
  };
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    const QRgb face = Blend(color, Outline, 0.25 * (y - rect.top()) / rect.height());
    for (int x = rect.left(); x <= rect.right(); ++x) {
      if (!inside(x, y)) continue;
      const double light = relief * (inside(x + 1, y + 1) - inside(x - 1, y - 1));
      image.setPixel(x, y, light > 0 ? Blend(face, Light, light) : Blend(face, Outline, -1.5 * light));
    }
  }
}

void PutCentred(QImage& panel, int top, const QImage& picture) {
  Paste(panel, {(Panel.width() - picture.width()) / 2, top}, picture);
}

void DrawFrame(QImage& panel) {
  Plate(panel, Panel, 12, Outline, 0);
  Plate(panel, Panel.adjusted(1, 1, -1, -1), 12, Brass, 0.45);
  Plate(panel, Panel.adjusted(5, 5, -5, -5), 10, Outline, 0);
  Plate(panel, Panel.adjusted(6, 6, -6, -6), 10, Slate, 0.25);
  for (const int x : {10, 249}) {
    for (const int y : {18, 151, 284}) Plate(panel, {x, y, 5, 5}, 1, Brass, 0.4);
  }
  Plate(panel, {20, 16, 226, 46}, 6, qRgb(132, 58, 42), 0.3);
  PutCentred(panel, 22, Lettering(LargeFace, "STAGE SCORE"));
  Plate(panel, {20, 240, 226, 4}, 0, Brass, 0.4);
}

void DrawKills(QImage& panel, const TSprites& sprites) {
  Plate(panel, KillsWell, 2, Well, -0.3);
  for (int row = 0; row < std::ssize(RowKinds); ++row) {
    const int top = FirstRowTop + row * RowHeight;
    if (row % 2 == 0) {
      Plate(panel, {KillsWell.left() + 2, top, KillsWell.width() - 4, RowHeight}, 0, Blend(Well, Slate, 0.4),
            0);
    }
    for (std::size_t column = 0; column < TankColumns.size(); ++column) {
      Paste(panel, {TankColumns[column], top}, sprites.Tank(FirstEnemyLook + RowKinds[row][column]));
    }
  }
}

}  // namespace

QImage TallyPanel(const TSprites& sprites) {
  QImage panel = ClearImage(Panel.size());
  DrawFrame(panel);
  for (const QRect& well : {HitsWell, CombosWell, TotalWell}) Plate(panel, well, 2, Well, -0.3);
  DrawKills(panel, sprites);
  Paste(panel, {28, 256}, Lettering(LargeFace, "TOTAL"));
  return panel;
}

}  // namespace tarnvik::art
