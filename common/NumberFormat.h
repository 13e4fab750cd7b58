#pragma once

// Number text of the suite. Greek users read a decimal comma and '.' between groups of three
// digits whatever the locale of the machine, and the files of the Windows versions were
// written with Delphi's FormatFloat/FloatToStr, so these functions follow that behaviour and
// never consult the C or C++ locale.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// Delphi FormatFloat with ',' as decimal and '.' as thousands separator. In the pattern:
//   '0'  a digit that is always shown, '#' a digit shown only when significant;
//   '.'  the first one places the decimal separator, which is written only when a decimal
//        digit follows it in the output; further '.' are ignored;
//   ','  anywhere before the decimal point turns on grouping of the integer digits;
//   "…" and '…'  quoted text copied without the quotes;
//   anything else (' ', '%', 'E', …) is copied where it stands; '%' does not scale.
// The value is first taken to 15 significant digits and then rounded half away from zero to
// the number of digit places after the point, so 2.675 with "##.00" gives "2,68". Integer
// digits beyond the placeholders are all shown; a '-' leads unless the rounded value is
// zero. NaN gives "NAN", infinities "INF" and "-INF"; an empty pattern, or a value with more
// than 18 integer digits, is written as FormatGeneral writes it. Scientific patterns
// ("E+00") and ';' sections are not supported.
std::string FormatFloat(std::string_view pattern, double value);

// FormatFloat for an exact unsigned integer, for counters beyond the precision of a double:
// FormatCount("###,###,###,###", 4000000000123456789) is "4.000.000.000.123.456.789".
std::string FormatCount(std::string_view pattern, std::uint64_t value);

// Delphi FloatToStr: at most 15 significant digits, trailing zeros dropped, decimal comma,
// scientific ("1E20", "1,5E-7") when the decimal exponent is at least 15 or below -4.
std::string FormatGeneral(double value);

// Delphi StrToFloat with a decimal comma: blanks around the text, an optional sign, digits
// with at most one ',' and an optional exponent ("1,5E-3"). A '.' is rejected, as are empty
// text and values too large for a double; values too small for one read as zero.
std::optional<double> ParseDecimal(std::string_view text);

} // namespace zeph
