#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zeph {

// Removes leading and trailing blanks and control characters (every byte up to ' ').
std::string_view Trim(std::string_view text);

// The small validators shared by the windows. Every text is trimmed first.
bool IsCouponCode(std::string_view text);      // exactly three of "123456": 111..666
bool IsDigits(std::string_view text);          // not empty, only "0123456789"
bool IsSignedDigits(std::string_view text);    // not empty, only "-0123456789"
bool IsDigitsAndCommas(std::string_view text); // not empty, only ",0123456789"
// Odds typed by the player: digits with a decimal comma that is neither first nor last, and a
// value of at most 100. A text with two commas is rejected.
bool IsOddsText(std::string_view text);
bool IsSignSequence(std::string_view text); // a non-empty piece of "X12"

// Number of k-subsets of n in 64 bits; 0 for k > n or negative arguments, 1 for k = 0.
std::int64_t Binomial(std::int64_t n, std::int64_t k);

// Equal texts when ASCII letters are compared without case (column names of results files).
bool AsciiEqualIgnoringCase(std::string_view a, std::string_view b);

// The trimmed text, or "-" when nothing is left.
std::string TrimOrDash(std::string_view text);

} // namespace zeph
