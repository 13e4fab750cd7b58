/*
 * Converts between calendar dates, times of day and the suite's day-count doubles, and writes and
 * reads them as text. Encoding goes through DaysFromCivil, moved from 1970 to 30/12/1899 by
 * kUnixEpochDay. Decoding first passes the double through ToStamp, which checks its range and
 * rounds it to a day and a millisecond of the day, then uses CivilFromDays or plain division.
 * Parsing reads digits and separators with ReadNumber and ReadChar and then validates through
 * EncodeDate or EncodeTime, so it rejects whatever encoding rejects.
 */
#include "Date.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace zeph {

namespace {

constexpr std::int64_t kMsPerDay = 86'400'000;
// Day numbers of 01/01/0001 and 31/12/9999.
constexpr std::int64_t kFirstDay = -693'593;
constexpr std::int64_t kLastDay = 2'958'465;
// 30/12/1899 counted from 01/01/1970.
constexpr std::int64_t kUnixEpochDay = 25'569;

bool IsLeap(int y) {
    return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0);
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// Days since 01/01/1970 of a proleptic Gregorian date (era based, valid for any year).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Counts years from March so the leap day falls at the end of a year; January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    // Floors the 400-year era for negative years, since integer division truncates toward zero.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the number of days from 01/03/0000 to 01/01/1970. Traced: 01/01/1900 gives -25567,
    // and adding kUnixEpochDay gives 2.
    return era * 146'097 + doe - 719'468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Reverses DaysFromCivil: moves the origin back to 01/03/0000, then recovers the era, the year
    // of the era and a March-based day of the year.
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const std::int64_t doe = z - era * 146'097;
    const std::int64_t yoe = (doe - doe / 1'460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

struct Stamp {
    std::int64_t day;     // whole days since 30/12/1899
    std::int64_t msOfDay; // 0 .. kMsPerDay - 1
};

// Rounds a date to the millisecond and splits it into day and time of day. The range check
// comes before any conversion, so NaN and huge values never reach an integer cast.
std::optional<Stamp> ToStamp(double date) {
    // Written as a negated test so that NaN, for which every comparison is false, is rejected. The
    // bounds are one day wider and exclusive, so any time on the first or last day passes.
    if (!(date > static_cast<double>(kFirstDay - 1) && date < static_cast<double>(kLastDay + 1)))
        return std::nullopt;
    const std::int64_t ms = std::llround(date * static_cast<double>(kMsPerDay));
    // Division truncates toward zero: -1.25 gives day -1 and a remainder of -21600000 ms, whose
    // absolute value is 06:00.
    const Stamp stamp{ms / kMsPerDay, std::abs(ms % kMsPerDay)};
    // Checked again after rounding, since a value just under kLastDay + 1 can round into the day
    // after 31/12/9999.
    if (stamp.day < kFirstDay || stamp.day > kLastDay)
        return std::nullopt;
    return stamp;
}

std::string_view Trim(std::string_view s) {
    // Any byte up to the space, control characters included, counts as a blank.
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Consumes minLen..maxLen decimal digits from the front of s.
bool ReadNumber(std::string_view& s, std::size_t minLen, std::size_t maxLen, int& value) {
    std::size_t n = 0;
    value = 0;
    // Stops at maxLen even when more digits follow: in "123" with maxLen 2 the "3" is left for the
    // next check to fail. At most four digits are read, so value cannot overflow.
    while (n < s.size() && n < maxLen && s[n] >= '0' && s[n] <= '9') {
        value = value * 10 + (s[n] - '0');
        ++n;
    }
    s.remove_prefix(n);
    return n >= minLen;
}

bool ReadChar(std::string_view& s, char c) {
    if (s.empty() || s.front() != c)
        return false;
    s.remove_prefix(1);
    return true;
}

void AppendTwoDigits(std::string& out, int v) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
}

} // namespace

double EncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month))
        return std::nan("");
    return static_cast<double>(DaysFromCivil(year, month, day) + kUnixEpochDay);
}

double EncodeTime(int h, int m, int s) {
    if (h < 0 || h >= 24 || m < 0 || m >= 60 || s < 0 || s >= 60)
        return std::nan("");
    return (h * 3600 + m * 60 + s) / 86400.0;
}

bool DecodeDate(double date, int& year, int& month, int& day) {
    const auto stamp = ToStamp(date);
    if (!stamp)
        return false;
    CivilFromDays(stamp->day - kUnixEpochDay, year, month, day);
    return true;
}

bool DecodeTime(double date, int& h, int& m, int& s) {
    const auto stamp = ToStamp(date);
    if (!stamp)
        return false;
    const auto seconds = static_cast<int>(stamp->msOfDay / 1000);
    h = seconds / 3600;
    m = seconds / 60 % 60;
    s = seconds % 60;
    return true;
}

std::string DateText(double date) {
    int y = 0, m = 0, d = 0;
    if (!DecodeDate(date, y, m, d))
        return {};
    std::string out;
    AppendTwoDigits(out, d);
    out += '/';
    AppendTwoDigits(out, m);
    out += '/';
    // Split into halves so that year 5 prints as "0005".
    AppendTwoDigits(out, y / 100);
    AppendTwoDigits(out, y % 100);
    return out;
}

std::string TimeText(double date) {
    int h = 0, m = 0, s = 0;
    if (!DecodeTime(date, h, m, s))
        return {};
    std::string out;
    AppendTwoDigits(out, h);
    out += ':';
    AppendTwoDigits(out, m);
    return out;
}

std::optional<double> ParseDate(std::string_view text) {
    std::string_view s = Trim(text);
    int d = 0, m = 0, y = 0;
    // The final empty check rejects trailing text, such as "1/2/20201".
    if (!ReadNumber(s, 1, 2, d) || !ReadChar(s, '/') || !ReadNumber(s, 1, 2, m) ||
        !ReadChar(s, '/') || !ReadNumber(s, 4, 4, y) || !s.empty())
        return std::nullopt;
    const double date = EncodeDate(y, m, d);
    if (std::isnan(date))
        return std::nullopt;
    return date;
}

std::optional<double> ParseTime(std::string_view text) {
    std::string_view s = Trim(text);
    int h = 0, m = 0, sec = 0;
    if (!ReadNumber(s, 1, 2, h) || !ReadChar(s, ':') || !ReadNumber(s, 2, 2, m))
        return std::nullopt;
    // Seconds are optional, but a colon must be followed by exactly two digits, so "10:30:" fails.
    if (ReadChar(s, ':') && !ReadNumber(s, 2, 2, sec))
        return std::nullopt;
    if (!s.empty())
        return std::nullopt;
    // Only the range check here rejects values such as 24:00 or 10:75, which the digit patterns
    // allow.
    const double time = EncodeTime(h, m, sec);
    if (std::isnan(time))
        return std::nullopt;
    return time;
}

double NowAsDate() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // The milliseconds within the current second. A clock before 1970 gives a negative remainder,
    // which the sum below treats as 0.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &t);
#else
    localtime_r(&t, &local);
#endif
    // If the local-time call fails, local stays zeroed; tm_mday 0 then fails EncodeDate and the
    // result is NaN.
    const double day = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    const auto msOfDay =
        ((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + (ms < 0 ? 0 : ms);
    return day + static_cast<double>(msOfDay) / static_cast<double>(kMsPerDay);
}

} // namespace zeph
