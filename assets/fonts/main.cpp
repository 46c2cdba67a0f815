// Bakes the fonts and the tally panel into OUTPUT/images, where the sprite sheets must already be.
#include <iostream>
#include <stdexcept>

#include "sheets.h"

namespace tarnvik::art {
namespace {

constexpr QRgb FontKey = qRgb(248, 0, 248);
constexpr QRgb PanelKey = qRgb(0, 0, 255);

void Save(const QImage& image, QRgb key, const QString& path) {
  if (!OnKey(image, key).save(path)) throw std::runtime_error("cannot write " + path.toStdString());
}

void Bake(const QString& folder) {
  const TSprites sprites(folder);
  Save(MediumFont(sprites), FontKey, folder + "/Text.bmp");
  Save(SmallFont(), FontKey, folder + "/Text2.bmp");
  Save(LargeFont(), FontKey, folder + "/Text3.bmp");
  Save(TallyPanel(sprites), PanelKey, folder + "/StageScore.bmp");
}

}  // namespace
}  // namespace tarnvik::art

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: bake_fonts OUTPUT\n";
    return 2;
  }
  try {
    tarnvik::art::Bake(QString::fromLocal8Bit(argv[1]) + "/images");
  } catch (const std::exception& error) {
    std::cerr << "bake_fonts: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
