/*
 * Trims texts and checks them against fixed sets of allowed bytes. OnlyOf is the shared test that
 * a trimmed text is not empty and holds only allowed bytes. IsOddsText adds a comma-position rule
 * and a value bound through ParseDecimal. The file also gives an exact 64-bit binomial and an
 * ASCII case-blind comparison.
 */
#include "TextHelpers.h"

#include "NumberFormat.h"

namespace zeph {
namespace {

// A 128-bit integer keeps the binomial's intermediate products from overflowing.
__extension__ typedef __int128 Int128;

bool OnlyOf(std::string_view text, std::string_view allowed) {
    const std::string_view t = Trim(text);
    return !t.empty() && t.find_first_not_of(allowed) == std::string_view::npos;
}

} // namespace

std::string_view Trim(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    // The unsigned cast keeps bytes from 0x80 up, such as code page 1253 or UTF-8 letters, from
    // being taken for blanks.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ') {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ') {
        --end;
    }
    return text.substr(begin, end - begin);
}

bool IsCouponCode(std::string_view text) {
    const std::string_view t = Trim(text);
    // The size is checked on the trimmed text, so " 123 " is accepted and "1234" is not.
    return t.size() == 3 && OnlyOf(t, "123456");
}

bool IsDigits(std::string_view text) {
    return OnlyOf(text, "1234567890");
}

bool IsSignedDigits(std::string_view text) {
    return OnlyOf(text, "-1234567890");
}

bool IsDigitsAndCommas(std::string_view text) {
    return OnlyOf(text, ",1234567890");
}

bool IsOddsText(std::string_view text) {
    const std::string_view t = Trim(text);
    const std::size_t comma = t.find(',');
    if (!OnlyOf(t, "1234567890,") || comma == std::string_view::npos || comma == 0 ||
        comma == t.size() - 1) {
        return false;
    }
    const auto value = ParseDecimal(t);
    // The comma checks pass "1,5" but reject ",5" and "5,"; the parsed value must then be at most
    // 100.0.
    return value.has_value() && *value <= 100.0;
}

bool IsSignSequence(std::string_view text) {
    const std::string_view t = Trim(text);
    // The text must be a substring of "X12": "X", "12" and "X12" pass, while "21" and "1X" fail.
    return !t.empty() && std::string_view("X12").find(t) != std::string_view::npos;
}

std::int64_t Binomial(std::int64_t n, std::int64_t k) {
    if (n < 0 || k < 0 || k > n) {
        return 0;
    }
    if (k == 0) {
        return 1;
    }
    // C(n, k) equals C(n, n-k), so C(10, 8) runs as C(10, 2): 1·10/1 = 10, then 10·9/2 = 45.
    if (k > n - k) {
        k = n - k;
    }
    // Each partial product result * (n - i) / (i + 1) is itself a binomial, so the division is
    // exact; the 128-bit step keeps it exact while the final value fits in 64 bits.
    Int128 result = 1;
    for (std::int64_t i = 0; i < k; ++i) {
        result = result * (n - i) / (i + 1);
    }
    return static_cast<std::int64_t>(result);
}

bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b) {
    // Only A..Z are lowered; every other byte, including non-ASCII ones, must match exactly.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string TrimOrDash(std::string_view text) {
    const std::string_view t = Trim(text);
    return t.empty() ? std::string("-") : std::string(t);
}

} // namespace zeph
