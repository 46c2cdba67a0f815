// Dates as the game's files store them: days since 30 December 1899, the fraction being the local time of
// day.
#pragma once

#include <string>

namespace tarnvik {

using TDateTime = double;

TDateTime Now();
TDateTime EncodeDate(int year, int month, int day);

// A number, and a day of the years 1 to 9999.
bool IsValidDateTime(TDateTime value);

// "yy/mm/dd hh:mm"; empty for an invalid date.
std::string FormatShortDateTime(TDateTime value);

}  // namespace tarnvik
