#pragma once

// Dates of the suite, stored the way the Windows versions store them: a double counting days
// since 30/12/1899, with the time of day as the fraction. For a negative value the whole part
// is the day and the time is the absolute value of the fraction (-1.25 is 29/12/1899 06:00).
//
// Every function here accepts any double, including NaN and infinities read from hostile
// files: values that cannot be decoded give false, "" or nullopt, never undefined behaviour.

#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// Days since 30/12/1899 of a proleptic Gregorian date: 30/12/1899 is 0, 01/01/1900 is 2.
// Returns NaN for a date that does not exist or lies outside the years 1..9999.
double EncodeDate(int year, int month, int day);

// The fraction of a day of a time of day. Returns NaN unless 0 <= h < 24, 0 <= m < 60 and
// 0 <= s < 60.
double EncodeTime(int h, int m, int s = 0);

// Splits a date into its calendar parts. The value is first rounded to the nearest
// millisecond, so 23:59:59.9996 belongs to the next day. False for NaN, infinities and
// anything outside 01/01/0001 .. 31/12/9999; the outputs are then left untouched.
bool DecodeDate(double date, int& year, int& month, int& day);

// The time of day of a date after rounding to the nearest millisecond; the milliseconds
// themselves are dropped (10:00:00.600 gives 10:00:00). False under the same conditions
// as DecodeDate.
bool DecodeTime(double date, int& h, int& m, int& s);

// "dd/mm/yyyy", or "" when the value cannot be decoded.
std::string DateText(double date);

// "hh:mm" on a 24 hour clock (seconds are dropped, not rounded), or "" when the value
// cannot be decoded.
std::string TimeText(double date);

// Reads "d/m/yyyy" or "dd/mm/yyyy" (blanks around it allowed) into a whole day. Rejects
// days that do not exist, such as 31/02/2020, and anything else.
std::optional<double> ParseDate(std::string_view text);

// Reads "h:mm", "hh:mm", "h:mm:ss" or "hh:mm:ss" (blanks around it allowed) into a fraction
// of a day.
std::optional<double> ParseTime(std::string_view text);

// The current local date and time.
double NowAsDate();

} // namespace zeph
