#pragma once

#include "CombinationHistory.h"
#include "VenueRecord.h"

#include <string>

namespace zeph {

// The HTML fragment of one evaluated match in "chief.asp": 34 pieces, each followed by CR LF,
// for inclusion in a page of the maker's site (no page head or tail). Texts from the data
// (team names, the combination text) are written with &, <, > and " escaped, so a name can
// never break the page it is included in.
struct ForecastFragment {
    std::string home; // UTF-8
    std::string away;
    VenueRecord venue;
    std::string homeValue; // the team values in pattern "#"
    std::string awayValue;
    std::string code;
    std::string combination; // odds of "1", "X", "2" as the grid shows them, joined with ","
    CombinationHistory history;
    double p1 = 0.0;
    double px = 0.0;
    double p2 = 0.0;
    std::string finalSign; // "1", "X", "2", another piece of "X12", or empty

    // The fragment as UTF-8 text with CR LF line ends; the file takes it in code page 1253.
    std::string Text() const;
};

} // namespace zeph
