// Dates as the game's files store them: days since 30 December 1899, the fraction being the local time of
// day.
#pragma once

#include <cstdint>
#include <string>

namespace tarnvik {

using TDateTime = double;

TDateTime Now();
// The local date and time of a moment counted in milliseconds since 1970 (UTC).
TDateTime DateTimeFromMSecsSinceEpoch(std::int64_t msecs);
TDateTime EncodeDate(int year, int month, int day);

// A number, and a day of the years 1 to 9999.
bool IsValidDateTime(TDateTime value);

// "yy/mm/dd hh:mm"; empty for an invalid date.
std::string FormatShortDateTime(TDateTime value);
// The time of day in the user's long time format, without a time zone: the time is local, and naming
// the zone tells the player nothing. Empty for an invalid date.
std::string FormatTimeOfDay(TDateTime value);

}  // namespace tarnvik
