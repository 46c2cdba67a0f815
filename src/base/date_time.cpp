#include "base/date_time.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace tarnvik {
namespace {

constexpr double MsPerDay = 24 * 60 * 60 * 1000;

QDate Epoch() {
  return {1899, 12, 30};
}

}  // namespace

TDateTime EncodeDate(int year, int month, int day) {
  return static_cast<TDateTime>(Epoch().daysTo(QDate(year, month, day)));
}

TDateTime Now() {
  return DateTimeFromMSecsSinceEpoch(QDateTime::currentMSecsSinceEpoch());
}

TDateTime DateTimeFromMSecsSinceEpoch(std::int64_t msecs) {
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecs);
  return static_cast<TDateTime>(Epoch().daysTo(local.date())) +
         local.time().msecsSinceStartOfDay() / MsPerDay;
}

bool IsValidDateTime(TDateTime value) {
  return value > EncodeDate(1, 1, 1) - 1 && value < EncodeDate(9999, 12, 31) + 1;
}

std::string FormatShortDateTime(TDateTime value) {
  if (!IsValidDateTime(value)) return {};
  const double days = std::trunc(value);
  const double ms = std::min(std::nearbyint(std::abs(value - days) * MsPerDay), MsPerDay - 1);
  const QDate date = Epoch().addDays(static_cast<qint64>(days));
  const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
  return (date.toString("yy/MM/dd ") + time.toString("HH:mm")).toStdString();
}

std::string FormatTimeOfDay(TDateTime value) {
  if (!IsValidDateTime(value)) return {};
  const double fraction = value - std::floor(value);
  const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(std::nearbyint(fraction * MsPerDay)) %
                                                     static_cast<int>(MsPerDay));
  QString format = QLocale().timeFormat(QLocale::LongFormat);
  // Every way of writing the zone is made of t's; the brackets, comma and blanks around it go too.
  static const QRegularExpression Zone(R"([\s,]*[(\[]?\s*t+\s*[)\]]?)");
  format.remove(Zone);
  return QLocale().toString(time, format.trimmed()).toStdString();
}

}  // namespace tarnvik
