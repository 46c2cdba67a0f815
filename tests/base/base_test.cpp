#include <gtest/gtest.h>

#include <QLocale>
#include <QTimeZone>

#include <cmath>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/random.h"
#include "base/rounding.h"
#include "base/text.h"

namespace tarnvik {
namespace {

TEST(Rounding, HalvesGoToEven) {
  for (const auto& [value, rounded] :
       {std::pair{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.51, 3}}) {
    EXPECT_EQ(Round(value), rounded) << value;
  }
}

TEST(Random, CoversItsRangeEvenly) {
  TRandom random(7);
  std::array<int, 6> counts{};
  for (int i = 0; i < 6000; ++i) ++counts.at(random(6));
  for (const int count : counts) EXPECT_NEAR(count, 1000, 120);
  EXPECT_EQ(random(0), 0);
}

TEST(Bytes, AreLittleEndianAndNeverReadPastTheEnd) {
  TByteWriter writer;
  writer.I16(-2);
  writer.U32(0x01020304);
  writer.ShortString("abcd", 3);
  writer.ShortString("x", 2);
  writer.F64(1.0);
  EXPECT_EQ(writer.Data(),
            (TBytes{0xFE, 0xFF, 4, 3, 2, 1, 3, 'a', 'b', 'c', 1, 'x', 0, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));

  const TBytes bytes{0xFE, 0xFF, 200, 'a', 'b', 9};
  TByteReader reader(bytes);
  EXPECT_EQ(reader.I16(), -2);
  EXPECT_EQ(reader.ShortString(2), "ab");
  EXPECT_THROW(reader.U16(), EReadError);
}

TEST(Text, ConvertsGbkAndCutsBetweenCharacters) {
  const std::string gbk = "a\xB5\xA5\xBB\xFA";
  EXPECT_EQ(Utf8ToGbk("a单机"), gbk);
  EXPECT_EQ(GbkToUtf8(gbk), "a单机");
  EXPECT_EQ(CutGbk(gbk, 4), "a\xB5\xA5");
  EXPECT_EQ(CutGbk(gbk, 5), gbk);
}

TEST(DateTime, FormatsMinutesAndRefusesImpossibleValues) {
  EXPECT_EQ(EncodeDate(2000, 1, 1), 36526);
  EXPECT_EQ(FormatShortDateTime(EncodeDate(2003, 2, 1) + (13 * 60 + 45) / 1440.0), "03/02/01 13:45");
  for (const double value : {std::nan(""), 1e300, -1e9}) EXPECT_FALSE(IsValidDateTime(value));
}

// The time of day is the player's own, so no locale's way of writing a zone, nor what set it apart, is left.
TEST(DateTime, ATimeOfDayNamesNoZoneInAnyLocale) {
  const QLocale before;
  const TDateTime evening = EncodeDate(2003, 2, 1) + (18 * 3600 + 7 * 60 + 9) / 86400.0;
  const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::currentDateTime());
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    QLocale::setDefault(locale);
    const QString shown = QString::fromStdString(FormatTimeOfDay(evening));
    SCOPED_TRACE(locale.name().toStdString() + ": " + shown.toStdString());
    EXPECT_FALSE(shown.contains(zone));
    EXPECT_FALSE(shown.contains("()") || shown.contains("[]"));
    EXPECT_FALSE(shown.endsWith(',') || shown.endsWith(' '));
    EXPECT_TRUE(shown.contains("07") || shown.contains(locale.toString(7))) << "the minutes";
  }
  QLocale::setDefault(before);
}

}  // namespace
}  // namespace tarnvik
