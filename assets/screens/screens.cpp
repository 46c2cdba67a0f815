#include "screens.h"

#include "paint.h"
#include "scenes.h"

#include <array>

namespace tarnvik::art {
namespace {

struct TMenuEntry {
  const char* Caption;
  // Where the start screen puts this entry's highlight picture.
  QRect Highlight;
};

constexpr std::array<TMenuEntry, MenuEntryCount> MenuEntries{{
    {"单机游戏", {149, 40, 240, 58}},
    {"联网游戏", {149, 111, 240, 58}},
    {"游戏设置", {148, 183, 240, 58}},
    {"退出游戏", {148, 255, 240, 58}},
}};

void Plate(TBrushwork& p, const QRectF& box, bool lit) {
  p.Shape(Chamfered(box, 10),
          Fade(box.top(), box.bottom(), lit ? 0xfff4cc : 0xd2b472, lit ? 0xc88a30 : 0x6a5028));
  p.fillPath(Chamfered(box.adjusted(2, 2, -2, -2), 9),
             Fade(box.top(), box.bottom(), lit ? 0xd8862c : 0x384a5c, lit ? 0x84381c : 0x18222e));
}

void MenuEntry(TBrushwork& p, const TMenuEntry& entry, bool lit) {
  // The margin keeps the highlight's edge in plain backdrop, where it leaves no seam.
  const QRectF box(152, entry.Highlight.top() + 4, 233, 50);
  Plate(p, box, lit);
  const double y = box.center().y();
  for (const double side : {-1.0, 1.0}) {
    const double x = box.center().x() + side * 96;
    p.Shape(Polygon({{x + side * 5, y - 7}, {x - side * 5, y}, {x + side * 5, y + 7}, {x + side * 2, y}}),
            QColor(lit ? Snow : Steel), 0.8);
  }
  p.Heading(box.center(), entry.Caption, 28, lit ? 0xfff8e0 : Brass, 7);
}

void Frame(TBrushwork& p, const QRectF& picture) {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(Ink));
  p.drawRect(picture.adjusted(0, 0, -1, -1));
  p.setPen(Tint(Brass, 170));
  p.drawRect(picture.adjusted(1, 1, -2, -2));
  p.setRenderHint(QPainter::Antialiasing);
}

}  // namespace

QImage StartBackdrop() {
  QImage picture = StartScene({.Size = {535, 350}, .Horizon = 150, .Focal = 470});
  TBrushwork p(picture);
  p.Logo({267, 21}, 24);
  Frame(p, picture.rect());
  return picture;
}

QImage StartScreen(QImage backdrop) {
  TBrushwork p(backdrop);
  for (const TMenuEntry& entry : MenuEntries) {
    MenuEntry(p, entry, false);
  }
  // The button for saved games is flat and brings only its caption.
  Plate(p, {7, 277, 134, 36}, false);
  p.end();
  return backdrop;
}

QImage StartHighlight(QImage backdrop, int entry) {
  const TMenuEntry& lit = MenuEntries.at(static_cast<std::size_t>(entry));
  TBrushwork p(backdrop);
  MenuEntry(p, lit, true);
  p.end();
  return backdrop.copy(lit.Highlight);
}

QImage WizardPicture() {
  QImage picture = BeaconScene({.Size = {138, 208}, .Horizon = 112, .Focal = 260});
  TBrushwork p(picture);
  const QPointF lamp(98, 52);
  for (int wave = 1; wave <= 3; ++wave) {
    const double radius = 7 + 8 * wave;
    const QRectF ring(lamp.x() - radius, lamp.y() - radius, 2 * radius, 2 * radius);
    p.setPen(Stroke(Tint(0xffe8b0, 270 - 60 * wave), 2));
    p.drawArc(ring, -32 * 16, 64 * 16);
    p.drawArc(ring, 148 * 16, 64 * 16);
  }
  p.Logo({68, 17}, 14);
  Frame(p, picture.rect());
  return picture;
}

QImage EditorSplash() {
  const TCamera camera{.Size = {400, 300}, .Horizon = 168, .Focal = 375};
  QImage picture = BeaconScene(camera);
  TBrushwork p(picture);
  p.fillRect(QRectF(0, 0, 400, 130), Fade(0, 130, Tint(Ink, 130), Tint(Ink, 0)));
  p.Logo({120, 34}, 35);
  p.Heading({120, 78}, "地图编辑器", 24, Snow, 7);
  Frame(p, picture.rect());
  return picture;
}

QImage TitlePicture() {
  QImage picture = TitleScene();
  TBrushwork p(picture);
  p.Glow({320, 250}, {380, 150}, Tint(Ink, 150));
  p.Logo({317, 88}, 76);
  return picture;
}

QImage HiscorePicture() {
  QImage picture = NightScene();
  TBrushwork p(picture);
  p.fillRect(picture.rect(), Fade(0, 480, Tint(Ink, 20), Tint(Ink, 110)));
  constexpr int Ranks = 10;
  constexpr int Pitch = 45;
  for (int rank = 0; rank < Ranks; ++rank) {
    const QRectF row(14, Pitch * rank + 17, 612, Pitch - 2);
    p.fillPath(Chamfered(row, 6), Tint(Ink, 95));
    constexpr std::array<QRgb, 3> medals{Brass, 0xc4ced6, 0xc07848};
    p.fillRect(QRectF(14, row.top() + 6, 3, row.height() - 12),
               rank < 3 ? QColor(medals[static_cast<std::size_t>(rank)]) : Tint(Steel, 110));
  }
  p.Heading({320, 9}, "HALL OF FAME", 13, Brass, 5);
  return picture;
}

QImage StageInPicture(QImage scene) {
  TBrushwork p(scene);
  // Under the stage's number and its name.
  p.Glow({320, 240}, {340, 140}, Tint(Ink, 115));
  p.end();
  return scene;
}

QImage ResultPicture(QImage scene) {
  TBrushwork p(scene);
  // Under the caption.
  p.fillRect(QRectF(0, 0, 640, 150), Fade(0, 150, Tint(Ink, 130), Tint(Ink, 0)));
  p.end();
  return scene;
}

}  // namespace tarnvik::art
