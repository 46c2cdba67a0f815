#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string>

namespace tarnvik {
namespace {

constexpr QRgb FontKey = qRgb(248, 0, 248);
constexpr QRgb PanelKey = qRgb(0, 0, 255);

struct TFont {
  const char* Name;
  QSize Cell;
  QSize Sheet;
  int SymbolsFrom;  // the codes below the blank that carry a picture
  int SymbolsTo;
  int LastCode;
};

constexpr std::array<TFont, 3> Fonts{{{"Text", {12, 24}, {192, 216}, 0, 25, 137},
                                      {"Text2", {8, 16}, {256, 64}, 0, -1, 126},
                                      {"Text3", {18, 36}, {576, 144}, 2, 19, 126}}};

QImage Picture(const char* name) {
  return QImage(QString(":/images/%1.bmp").arg(name)).convertToFormat(QImage::Format_RGB32);
}

QImage Glyphs(const TFont& font, int code, int count = 1) {
  const int columns = font.Sheet.width() / font.Cell.width();
  return Picture(font.Name).copy(code % columns * font.Cell.width(), code / columns * font.Cell.height(),
                                 count * font.Cell.width(), font.Cell.height());
}

template <typename TTest>
int CountPixels(const QImage& image, TTest test) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

TEST(FontSheets, HaveTheirSizesAndAPictureAtExactlyTheCodesInUse) {
  for (const TFont& font : Fonts) {
    ASSERT_EQ(Picture(font.Name).size(), font.Sheet) << font.Name;
    const int count = font.Sheet.width() / font.Cell.width() * (font.Sheet.height() / font.Cell.height());
    for (int code = 0; code < count; ++code) {
      const bool used =
          (code > ' ' && code <= font.LastCode) || (code >= font.SymbolsFrom && code <= font.SymbolsTo);
      const int drawn = CountPixels(Glyphs(font, code), [](QRgb pixel) { return pixel != FontKey; });
      EXPECT_EQ(drawn > 0, used) << font.Name << " " << code;
    }
  }
}

TEST(FontSheets, NoTwoCharactersOrSymbolsLookTheSame) {
  for (const TFont& font : Fonts) {
    std::map<QByteArray, int> seen;
    const auto add = [&](int code, int count) {
      const QImage glyphs = Glyphs(font, code, count);
      const QByteArray pixels(reinterpret_cast<const char*>(glyphs.bits()), glyphs.sizeInBytes());
      EXPECT_EQ(seen.emplace(pixels, code).first->second, code) << font.Name;
    };
    for (int code = font.SymbolsFrom; code < font.SymbolsTo; code += 2) add(code, 2);
    for (int code = '!'; code < '~'; ++code) add(code, 1);
    for (int code = '~'; code < font.LastCode; code += 2) add(code, 2);
  }
}

TEST(FontSheets, NoVisiblePixelBecomesTheKeyInSixteenBits) {
  for (const char* name : {"Text", "Text2", "Text3", "StageScore"}) {
    const QRgb key = name == std::string_view("StageScore") ? PanelKey : FontKey;
    const auto vanishes = [key](QRgb pixel) { return pixel != key && ((pixel ^ key) & 0xF8FCF8) == 0; };
    EXPECT_EQ(CountPixels(Picture(name), vanishes), 0) << name;
  }
}

// The head-up display draws these two fonts faintly over the battlefield, so every glyph must be closed off
// from the ground by dark pixels: a light pixel next to the key would melt into light ground.
TEST(FontSheets, TheDisplaysFontsRimEveryGlyphInDark) {
  for (const TFont& font : {Fonts[0], Fonts[1]}) {
    const int count = font.Sheet.width() / font.Cell.width() * (font.Sheet.height() / font.Cell.height());
    for (int code = 0; code < count; ++code) {
      const QImage glyph = Glyphs(font, code);
      const auto isKey = [&](int x, int y) { return glyph.valid(x, y) && glyph.pixel(x, y) == FontKey; };
      int light = 0;
      for (int y = 0; y < glyph.height(); ++y) {
        for (int x = 0; x < glyph.width(); ++x) {
          bool nearKey = false;
          for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) nearKey = nearKey || isKey(x + dx, y + dy);
          }
          light += nearKey && !isKey(x, y) && qGray(glyph.pixel(x, y)) >= 48 ? 1 : 0;
        }
      }
      EXPECT_EQ(light, 0) << font.Name << " " << code;
    }
  }
}

// The most common hue, to ten degrees, among the clearly coloured pixels of a picture.
int PaintHue(const QImage& picture, QRgb key) {
  std::map<int, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor color(picture.pixel(x, y));
      if (picture.pixel(x, y) != key && color.hsvSaturation() >= 64 && color.value() >= 48)
        ++counts[color.hsvHue() / 10 * 10 + 5];
    }
  }
  return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })
      ->first;
}

int HueDistance(int a, int b) {
  return 180 - std::abs(std::abs(a - b) % 360 - 180);
}

// Both players share the spare lives, so their symbol must be told from either player's tank and from the
// grounds that it is drawn over.
TEST(FontSheets, TheSpareLifeSymbolWearsAColourOfItsOwn) {
  constexpr QRgb TankKey = qRgb(4, 4, 252);
  const int symbol = PaintHue(Glyphs(Fonts[0], 8, 2), FontKey);
  const QImage tanks = Picture("Tank");
  const QImage chips = Picture("Back");
  const std::map<std::string, int> others{{"player 1", PaintHue(tanks.copy(0, 0, 32, 32), TankKey)},
                                          {"player 2", PaintHue(tanks.copy(64, 0, 32, 32), TankKey)},
                                          {"ice", PaintHue(chips.copy(0, 0, 16, 16), FontKey)},
                                          {"water", PaintHue(chips.copy(64, 0, 16, 16), FontKey)},
                                          {"trees", PaintHue(chips.copy(128, 0, 16, 16), FontKey)},
                                          {"bricks", PaintHue(chips.copy(128, 16, 16, 16), FontKey)}};
  for (const auto& [name, hue] : others) EXPECT_GE(HueDistance(symbol, hue), 60) << name << " " << hue;
}

TEST(TallyPanel, IsDarkUnderEveryTextAndShowsTheCountedTankBeforeEachCount) {
  const QImage panel = Picture("StageScore");
  const QImage tanks = Picture("Tank");
  ASSERT_EQ(panel.size(), QSize(264, 307));
  constexpr std::array<std::array<int, 2>, 4> Kinds{{{0, 2}, {4, 20}, {16, 8}, {12, 14}}};

  std::vector<QRect> texts{{28, 74, 80, 16}, {144, 74, 96, 16}, {186, 256, 54, 36}};
  for (int row = 0; row < 4; ++row) {
    const int top = 110 + 32 * row;
    texts.insert(texts.end(), {{60, top, 16, 16}, {124, top, 80, 16}, {216, top - 4, 24, 24}});
    for (int column = 0; column < 2; ++column) {
      EXPECT_EQ(panel.copy(38 + 64 * column, top + 4, 8, 8),
                tanks.copy((4 + Kinds[row][column]) * 32 + 12, 12, 8, 8))
          << row << " " << column;
    }
  }
  for (const QRect& text : texts) {
    EXPECT_EQ(
        CountPixels(panel.copy(text), [](QRgb pixel) { return pixel == PanelKey || qGray(pixel) > 70; }), 0)
        << text.x() << " " << text.y();
  }
}

}  // namespace
}  // namespace tarnvik
