// Bakes the sprite sheets into OUTPUT/images and the editor's enemy pictures into OUTPUT/editor.
#include <QDir>
#include <QImage>
#include <array>
#include <cmath>
#include <iostream>
#include <stdexcept>

#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr QRgb MagentaKey = qRgb(248, 0, 248);
constexpr QRgb BlueKey = qRgb(0, 0, 255);
constexpr QRgb TankKey = qRgb(4, 4, 252);
constexpr QRgb BlackKey = qRgb(0, 0, 0);
constexpr QRgb WhiteKey = qRgb(255, 255, 255);
constexpr int EditorEnemyCount = 16;

struct TSheet {
  const char* Name;
  TBitmap (*Draw)();
  QRgb Key;
};

constexpr std::array<TSheet, 19> ColorSheets{{
    {"B_Normal", NormalShotSheet, MagentaKey},
    {"B_Repid", RapidShotSheet, MagentaKey},
    {"B_Fire", FireShotSheet, MagentaKey},
    {"B_Armor", PiercingShotSheet, MagentaKey},
    {"B_Explose", RocketSheet, MagentaKey},
    {"B_Mine", MineSheet, MagentaKey},
    {"_B_16", SparkSheet, BlueKey},
    {"_B_32A", FlameBurstSheet, BlueKey},
    {"_B_32B", ShellBurstSheet, BlueKey},
    {"_B_48", WreckSheet, BlueKey},
    {"_B_Explose", BlastSheet, BlueKey},
    {"_B_Fire", FireSheet, BlackKey},
    {"Tank Out", ArrivalSheet, MagentaKey},
    {"Tank_L", ArmourSheet, MagentaKey},
    {"Tank_T", BubbleSheet, MagentaKey},
    {"Tank", TankSheet, TankKey},
    {"Flag", FlagSheet, MagentaKey},
    {"Back", TerrainSheet, MagentaKey},
    {"Cookie", BonusSheet, MagentaKey},
}};

int Channel(double value) {
  return static_cast<int>(std::lround(value));
}

QImage ToImage(const TBitmap& bitmap, QRgb clear) {
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      const TPixel pixel = bitmap.At(x, y);
      image.setPixel(x, y, pixel ? qRgb(Channel(pixel->R), Channel(pixel->G), Channel(pixel->B)) : clear);
    }
  }
  return image;
}

void Save(QImage image, const QString& path) {
  // A fixed resolution keeps the files the same on every machine.
  constexpr int dotsPerMeter = 3780;
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path)) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
}

void Bake(const QString& folder) {
  for (const TSheet& sheet : ColorSheets) {
    Save(ToImage(sheet.Draw(), sheet.Key), folder + "/images/" + sheet.Name + ".bmp");
  }
  Save(ToImage(ShadowSheet(), WhiteKey).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither),
       folder + "/images/Shadow.bmp");
  for (int kind = 0; kind < EditorEnemyCount; ++kind) {
    Save(ToImage(TankPicture(PlayerLookCount + kind, 0), qRgba(0, 0, 0, 0)),
         folder + QString("/editor/enemy%1.png").arg(kind));
  }
}

}  // namespace
}  // namespace tarnvik::art

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bake_sprites OUTPUT\n";
    return 2;
  }
  try {
    tarnvik::art::Bake(QString::fromLocal8Bit(argv[1]));
  } catch (const std::exception& error) {
    std::cerr << "bake_sprites: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
