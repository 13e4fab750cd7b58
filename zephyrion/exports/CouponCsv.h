#pragma once

#include "PageText.h"

namespace zeph {

class CouponGrid;

// The semicolon-separated coupon for spreadsheets: one line per grid row, no heading, every
// grid column's text followed by ";".
class CouponCsv {
  public:
    static constexpr const char* FileName = "Kupouni.csv";

    static PageText Page(const CouponGrid& grid);
    // A cell as the line holds it: as shown, or in double quotes (quotes doubled) when it
    // holds a ";", a quote or a line break, so that it stays one field.
    static std::string Field(const std::string& shown);
    // A cell that a spreadsheet would run as a formula (a text starting with "=", "+", "-",
    // "@", a tab or a CR) gets a leading apostrophe; numbers such as "-1,5" stay as they are.
    static std::string Neutralised(const std::string& text);
};

} // namespace zeph
