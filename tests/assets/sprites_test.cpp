#include <gtest/gtest.h>

#include <QImage>
#include <array>

namespace tarnvik {
namespace {

constexpr QRgb Magenta = qRgb(248, 0, 248);
constexpr QRgb Blue = qRgb(0, 0, 255);
constexpr QRgb White = qRgb(255, 255, 255);

struct TSheet {
  const char* Name;
  int PatternSize;
  QSize Size;
  QRgb Key;
};

constexpr std::array<TSheet, 20> Sheets{{
    {"B_Normal", 16, {128, 16}, Magenta}, {"B_Repid", 16, {128, 16}, Magenta},
    {"B_Fire", 16, {128, 16}, Magenta},   {"B_Armor", 16, {64, 16}, Magenta},
    {"B_Explose", 16, {64, 16}, Magenta}, {"B_Mine", 16, {64, 80}, Magenta},
    {"_B_16", 16, {128, 16}, Blue},       {"_B_32A", 32, {256, 32}, Blue},
    {"_B_32B", 32, {256, 32}, Blue},      {"_B_48", 48, {384, 48}, Blue},
    {"_B_Explose", 16, {48, 384}, Blue},  {"_B_Fire", 16, {128, 48}, qRgb(0, 0, 0)},
    {"Tank Out", 32, {192, 32}, Magenta}, {"Tank_L", 32, {128, 128}, Magenta},
    {"Tank_T", 48, {384, 144}, Magenta},  {"Tank", 32, {896, 256}, qRgb(4, 4, 252)},
    {"Flag", 32, {256, 96}, Magenta},     {"Back", 16, {256, 64}, Magenta},
    {"Shadow", 16, {256, 256}, White},    {"Cookie", 32, {800, 32}, Magenta},
}};

QImage Load(const QString& name) {
  return QImage(":/images/" + name + ".bmp");
}

QImage Pattern(const QImage& sheet, int size, int index) {
  const int columns = sheet.width() / size;
  return sheet.copy(index % columns * size, index / columns * size, size, size);
}

template <class TPredicate>
int CountPixels(const QImage& image, TPredicate matches) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += matches(image.pixel(x, y)) ? 1 : 0;
    }
  }
  return count;
}

int CountVisible(const QImage& image, QRgb key) {
  return CountPixels(image, [key](QRgb pixel) { return pixel != key; });
}

TEST(Sprites, SheetsHaveTheirSizesAndKeepTheirKeysApartIn16Bits) {
  constexpr QRgb keptBits = qRgb(0xF8, 0xFC, 0xF8);
  for (const TSheet& sheet : Sheets) {
    SCOPED_TRACE(sheet.Name);
    const QImage image = Load(sheet.Name);
    ASSERT_EQ(image.size(), sheet.Size);
    EXPECT_LT(CountVisible(image, sheet.Key), image.width() * image.height()) << "nothing is clear";
    EXPECT_EQ(
        CountPixels(image,
                    [&](QRgb pixel) { return pixel != sheet.Key && ((pixel ^ sheet.Key) & keptBits) == 0; }),
        0);
  }
  EXPECT_EQ(Load("Shadow").depth(), 1);
}

TEST(Sprites, NoPatternIsBlankOrACopyOfAnother) {
  for (const TSheet& sheet : Sheets) {
    const QString name = sheet.Name;
    if (name == "Shadow" || name == "_B_Explose") {
      continue;  // some of their patterns are rightly blank
    }
    const bool mayRepeat = name == "Back" || name == "B_Mine";  // a pulse passes the same frame twice
    const QImage image = Load(name);
    QList<QImage> seen;
    for (int i = 0; i < image.width() * image.height() / (sheet.PatternSize * sheet.PatternSize); ++i) {
      const QImage pattern = Pattern(image, sheet.PatternSize, i);
      EXPECT_GT(CountVisible(pattern, sheet.Key), 0) << sheet.Name << ' ' << i;
      EXPECT_TRUE(mayRepeat || !seen.contains(pattern)) << sheet.Name << ' ' << i;
      seen.append(pattern);
    }
  }
}

// One letter for each quarter, row by row: '#' when the pixel at `probe` within it is drawn.
std::string Quarters(const QImage& pattern, QRgb key, QPoint probe) {
  std::string result;
  for (const QPoint corner : {QPoint(0, 0), QPoint(8, 0), QPoint(0, 8), QPoint(8, 8)}) {
    result += pattern.pixel(corner + probe) == key ? '.' : '#';
  }
  return result;
}

TEST(Sprites, BrickPiecesStandInTheQuartersTheirCodesName) {
  const QImage chips = Load("Back");
  int code = 27;
  for (const char* expected : {"####", "##..", "##..", ".#.#", ".#.#", "..##", "..##", "#.#.", "#.#.", "#...",
                               ".#..", "...#", "..#."}) {
    EXPECT_EQ(Quarters(Pattern(chips, 16, code), Magenta, {4, 4}), expected) << code;
    ++code;
  }
}

TEST(Sprites, ShadowsFallDownAndRightOfTheWallsThatCastThem) {
  struct TCase {
    int Bit;
    const char* Corner;
    const char* LeftEdge;
    const char* TopEdge;
  };
  constexpr std::array<TCase, 8> cases{{
      {1, "#...", "....", "...."},
      {2, "..#.", "#...", "...."},
      {4, ".#..", "....", "#..."},
      {8, "....", "..#.", "...."},
      {16, "....", "....", ".#.."},
      {32, "...#", ".#..", "..#."},
      {64, "....", "...#", "...."},
      {128, "....", "....", "...#"},
  }};
  const QImage shadows = Load("Shadow");
  for (const TCase& test : cases) {
    SCOPED_TRACE(test.Bit);
    const QImage pattern = Pattern(shadows, 16, test.Bit);
    EXPECT_EQ(Quarters(pattern, White, {0, 0}), test.Corner);
    EXPECT_EQ(Quarters(pattern, White, {0, 7}), test.LeftEdge);
    EXPECT_EQ(Quarters(pattern, White, {7, 0}), test.TopEdge);
  }
}

TEST(Sprites, EditorShowsEachEnemyAsTheGameDoes) {
  const QImage tanks = Load("Tank");
  for (int kind = 0; kind < 16; ++kind) {
    const QImage picture(QString(":/editor/enemy%1.png").arg(kind));
    ASSERT_EQ(picture.size(), QSize(32, 32)) << kind;
    const QImage inGame = Pattern(tanks, 32, kind + 4);
    EXPECT_EQ(CountPixels(picture, [](QRgb pixel) { return qAlpha(pixel) > 0; }),
              CountVisible(inGame, qRgb(4, 4, 252)))
        << kind;
    EXPECT_EQ(picture.pixel(12, 20), inGame.pixel(12, 20)) << kind;
  }
}

}  // namespace
}  // namespace tarnvik
