#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

namespace zeph {

namespace {

// A decimal number 0.d1d2d3... x 10^exponent. digits carries no leading or trailing zeros
// and is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty())
        d.exponent = 0;
}

// Keeps the first `keep` significant digits, rounding half away from zero.
void RoundDigits(Decimal& d, long keep) {
    if (keep >= static_cast<long>(d.digits.size()))
        return;
    if (keep < 0) {
        d.digits.clear();
        d.exponent = 0;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        while (!d.digits.empty() && d.digits.back() == '9')
            d.digits.pop_back();
        if (d.digits.empty()) {
            d.digits.assign(1, '1');
            ++d.exponent;
        } else {
            ++d.digits.back();
        }
    }
    StripTrailingZeros(d);
}

// The value with 15 significant digits, as the Windows versions see a double. The exact
// binary value is written with 25 digits first, so that the half-away rounding to 15 digits
// sees the true tail (2.675 is 2.67499999999999982236..., which becomes 2.67500000000000).
Decimal ToDecimal15(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 24);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf)); // d.ddde±xx
    const std::size_t e = text.find('e');
    d.digits.assign(1, text[0]);
    d.digits.append(text.data() + 2, e - 2);
    std::size_t expStart = e + 1;
    if (text[expStart] == '+')
        ++expStart;
    int exp10 = 0;
    std::from_chars(text.data() + expStart, text.data() + text.size(), exp10);
    d.exponent = exp10 + 1;
    StripTrailingZeros(d);
    RoundDigits(d, 15);
    return d;
}

// Where a quoted literal that opens at `open` ends (the closing quote, or the end).
std::size_t QuoteEnd(std::string_view pattern, std::size_t open) {
    const std::size_t close = pattern.find(pattern[open], open + 1);
    return close == std::string_view::npos ? pattern.size() : close;
}

bool IsQuote(char c) {
    return c == '"' || c == '\'';
}

struct Layout {
    int intSlots = 0;        // digit placeholders before the decimal point
    int fracSlots = 0;       // digit placeholders after it
    int firstZero = INT_MAX; // placeholder index of the first '0': from there on digits show
    int lastZero = 0;        // one past the index of the last '0': up to there digits show
    bool grouping = false;
};

Layout ScanPattern(std::string_view pattern) {
    Layout layout;
    bool pointSeen = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (IsQuote(c)) {
            i = QuoteEnd(pattern, i);
        } else if (c == '0' || c == '#') {
            const int index = layout.intSlots + layout.fracSlots;
            if (c == '0') {
                layout.firstZero = std::min(layout.firstZero, index);
                layout.lastZero = index + 1;
            }
            ++(pointSeen ? layout.fracSlots : layout.intSlots);
        } else if (c == '.') {
            pointSeen = true;
        } else if (c == ',' && !pointSeen) {
            layout.grouping = true;
        }
    }
    return layout;
}

// Writes a number, already rounded to the decimal places of the pattern, into the pattern.
std::string Render(std::string_view pattern, const Layout& layout, const Decimal& d) {
    std::string intDigits;
    std::string fracDigits;
    if (d.exponent > 0) {
        const auto take = std::min(static_cast<std::size_t>(d.exponent), d.digits.size());
        intDigits = d.digits.substr(0, take);
        intDigits.append(static_cast<std::size_t>(d.exponent) - take, '0');
        fracDigits = d.digits.substr(take);
    } else {
        fracDigits.assign(static_cast<std::size_t>(-d.exponent), '0');
        fracDigits += d.digits;
    }
    const int n = static_cast<int>(intDigits.size());
    const int fracCount = static_cast<int>(fracDigits.size());

    std::string out;
    if (d.negative && !d.digits.empty() && layout.intSlots + layout.fracSlots > 0)
        out += '-';
    // `place` counts integer positions from the decimal point: 1 is the units.
    auto putInt = [&](char digit, int place) {
        out += digit;
        if (layout.grouping && place > 1 && (place - 1) % 3 == 0)
            out += '.';
    };
    int slot = 0;
    bool separatorWritten = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (IsQuote(c)) {
            const std::size_t close = QuoteEnd(pattern, i);
            out.append(pattern.substr(i + 1, close - i - 1));
            i = close;
        } else if (c == '0' || c == '#') {
            // The first placeholder also carries the integer digits the pattern has no room for.
            if (slot == 0)
                for (int k = 0; k < n - layout.intSlots; ++k)
                    putInt(intDigits[static_cast<std::size_t>(k)], n - k);
            if (slot < layout.intSlots) {
                const int place = layout.intSlots - slot;
                if (place <= n)
                    putInt(intDigits[static_cast<std::size_t>(n - place)], place);
                else if (slot >= layout.firstZero)
                    putInt('0', place);
            } else {
                const int j = slot - layout.intSlots;
                if (j < fracCount || slot < layout.lastZero) {
                    if (!separatorWritten)
                        out += ',';
                    separatorWritten = true;
                    out += j < fracCount ? fracDigits[static_cast<std::size_t>(j)] : '0';
                }
            }
            ++slot;
        } else if (c != '.' && c != ',') {
            out += c;
        }
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string FormatFloat(std::string_view pattern, double value) {
    if (std::isnan(value) || std::isinf(value) || pattern.empty())
        return FormatGeneral(value);
    Decimal d = ToDecimal15(value);
    if (d.exponent > 18)
        return FormatGeneral(value);
    const Layout layout = ScanPattern(pattern);
    RoundDigits(d, static_cast<long>(d.exponent) + layout.fracSlots);
    return Render(pattern, layout, d);
}

std::string FormatCount(std::string_view pattern, std::uint64_t value) {
    if (pattern.empty())
        return std::to_string(value);
    Decimal d;
    if (value != 0) {
        d.digits = std::to_string(value);
        d.exponent = static_cast<int>(d.digits.size());
        StripTrailingZeros(d);
    }
    return Render(pattern, ScanPattern(pattern), d);
}

std::string FormatGeneral(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    const Decimal d = ToDecimal15(value);
    if (d.digits.empty())
        return "0";
    std::string out = d.negative ? "-" : "";
    const int exp10 = d.exponent - 1;
    if (exp10 >= 15 || exp10 < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1)
            out.append(",").append(d.digits, 1);
        out += 'E';
        out += std::to_string(exp10);
    } else if (d.exponent > 0) {
        const auto take = std::min(static_cast<std::size_t>(d.exponent), d.digits.size());
        out.append(d.digits, 0, take);
        out.append(static_cast<std::size_t>(d.exponent) - take, '0');
        if (take < d.digits.size())
            out.append(",").append(d.digits, take);
    } else {
        out += "0,";
        out.append(static_cast<std::size_t>(-d.exponent), '0');
        out += d.digits;
    }
    return out;
}

std::optional<double> ParseDecimal(std::string_view text) {
    const std::string_view s = Trim(text);
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        ++i;
    std::string intPart;
    std::string fracPart;
    bool comma = false;
    for (; i < s.size(); ++i) {
        if (IsDigit(s[i]))
            (comma ? fracPart : intPart) += s[i];
        else if (s[i] == ',' && !comma)
            comma = true;
        else
            break;
    }
    if (intPart.empty() && fracPart.empty())
        return std::nullopt;
    std::string expPart;
    long exp10 = 0; // saturated, only to tell overflow from underflow
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+'))
            expPart += s[i++];
        const std::size_t start = i;
        for (; i < s.size() && IsDigit(s[i]); ++i) {
            expPart += s[i];
            exp10 = std::min(exp10 * 10 + (s[i] - '0'), 1'000'000L);
        }
        if (i == start)
            return std::nullopt;
        if (expPart.front() == '-')
            exp10 = -exp10;
    }
    if (i != s.size())
        return std::nullopt;

    // from_chars reads '.' whatever the locale, and no leading '+'.
    std::string normal = intPart.empty() ? "0" : intPart;
    normal += '.';
    normal += fracPart.empty() ? "0" : fracPart;
    if (!expPart.empty())
        normal.append("e").append(expPart);
    double value = 0;
    const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small: tell them apart by the position of the first significant
        // digit relative to the decimal point.
        const auto firstInt = intPart.find_first_not_of('0');
        const long lead = firstInt != std::string::npos
                              ? static_cast<long>(intPart.size() - firstInt)
                              : -static_cast<long>(fracPart.find_first_not_of('0'));
        if (lead + exp10 > 0)
            return std::nullopt;
        value = 0;
    } else if (res.ec != std::errc() || res.ptr != normal.data() + normal.size() ||
               std::isinf(value)) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace zeph
