#include <gtest/gtest.h>

#include <QImage>
#include <QImageReader>
#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tarnvik {
namespace {

constexpr std::array Themes{"Meadow", "Forest", "Harbour", "Desert", "Tundra", "Marsh", "Foundry", "Citadel"};

QString MapFile(const QString& name) {
  return TARNVIK_ASSETS_DIR "/play/Map/" + name;
}

void ExpectPicture(const QString& file, const char* format, QSize size) {
  QImageReader reader(file);
  reader.setDecideFormatFromContent(true);
  EXPECT_EQ(reader.format().toStdString(), format) << file.toStdString();
  EXPECT_EQ(reader.read().size(), size) << file.toStdString();
}

// The share of an area that is too bright for the game's pale lettering.
double BrightShare(const QImage& picture, const QRect& area) {
  int bright = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) bright += qGray(picture.pixel(x, y)) > 160 ? 1 : 0;
  }
  return 1.0 * bright / (area.width() * area.height());
}

TEST(Screens, MapPicturesFillTheScreen) {
  QStringList names{"Title.jpg",      "Hiscore.jpg",  "CookieHelp.jpg",
                    "ScreenHelp.jpg", "StageWin.BMP", "StageLose.BMP"};
  for (const QString theme : Themes) names << theme + ".jpg" << theme + "In.jpg";
  for (const QString& name : names)
    ExpectPicture(MapFile(name), name.endsWith(".jpg") ? "jpeg" : "bmp", {640, 480});
}

TEST(Screens, BuiltInPicturesHaveTheSizesOfTheirPlaces) {
  ExpectPicture(":/ui/start.jpg", "jpeg", {535, 350});
  ExpectPicture(":/ui/wizard.png", "png", {138, 208});
  ExpectPicture(":/ui/load.png", "png", {24, 24});
  ExpectPicture(":/editor/splash.png", "png", {400, 300});
  for (const char* icon : {":/ui/icon.png", ":/editor/icon.png"}) ExpectPicture(icon, "png", {64, 64});
  QStringList small{"ui/ok",         "ui/cancel",     "ui/reset",      "ui/send",    "ui/history",
                    "editor/select", "editor/fill",   "editor/pencil", "editor/box", "editor/undo",
                    "editor/redo",   "editor/layers", "editor/grid"};
  for (int brush = 0; brush < 20; ++brush) small << QString("editor/brush%1").arg(brush);
  for (const QString& name : small) ExpectPicture(":/" + name + ".png", "png", {16, 16});
}

TEST(Screens, HighlightsLightTheirEntryAndLeaveNoSeam) {
  const QImage start(":/ui/start.jpg");
  int number = 0;
  for (const QPoint corner : {QPoint(149, 40), QPoint(149, 111), QPoint(148, 183), QPoint(148, 255)}) {
    const QImage lit(QString(":/ui/start%1.jpg").arg(++number));
    ASSERT_EQ(lit.size(), QSize(240, 58)) << number;
    const auto meanDifference = [&](int y) {
      int sum = 0;
      for (int x = 0; x < lit.width(); ++x) {
        sum += std::abs(qGray(lit.pixel(x, y)) - qGray(start.pixel(corner + QPoint(x, y))));
      }
      return sum / lit.width();
    };
    EXPECT_LT(meanDifference(0), 5) << number;
    EXPECT_LT(meanDifference(57), 5) << number;
    EXPECT_GT(meanDifference(10), 30) << number;
  }
}

TEST(Screens, PicturesAreDarkUnderTheGamesTexts) {
  std::vector<std::pair<QString, QRect>> areas{{"Title.jpg", {60, 180, 520, 162}},
                                               {"Hiscore.jpg", {40, 15, 560, 440}},
                                               {"StageWin.BMP", {176, 50, 288, 36}},
                                               {"StageLose.BMP", {176, 50, 288, 36}}};
  for (const QString theme : Themes) {
    areas.emplace_back(theme + ".jpg", QRect(0, 0, 640, 480));
    areas.emplace_back(theme + "In.jpg", QRect(176, 150, 288, 153));
  }
  for (const auto& [name, area] : areas) {
    const QImage picture(MapFile(name));
    ASSERT_FALSE(picture.isNull()) << name.toStdString();
    EXPECT_LT(BrightShare(picture, area), 0.05) << name.toStdString();
  }
}

}  // namespace
}  // namespace tarnvik
