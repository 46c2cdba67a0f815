#include "output.h"

#include <QGuiApplication>

#include <iostream>
#include <stdexcept>
#include <utility>

namespace tarnvik::art {

TAssetFolder::TAssetFolder(QString path) : FPath(std::move(path)) {}

QImage TAssetFolder::Sheet(const QString& item) const {
  const QString file = FPath + "/images/" + item + ".bmp";
  QImage sheet(file);
  if (sheet.isNull()) {
    throw std::runtime_error("cannot read " + file.toStdString());
  }
  return sheet;
}

void TAssetFolder::Save(const QString& name, const QImage& picture) const {
  // Above 90 the colours keep their full resolution, which small coloured text needs.
  constexpr int JpegQuality = 94;
  const QString file = FPath + "/" + name;
  if (!picture.save(file, nullptr, name.endsWith(".jpg") ? JpegQuality : -1)) {
    throw std::runtime_error("cannot write " + file.toStdString());
  }
}

int RunTool(int argc, char** argv, const std::function<void(const TAssetFolder&)>& bake) {
  const QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " ASSETS_FOLDER\n";
    return 2;
  }
  try {
    bake(TAssetFolder(QString::fromLocal8Bit(argv[1])));
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << '\n';
    return 1;
  }
  return 0;
}

}  // namespace tarnvik::art
