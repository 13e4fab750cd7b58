/*
 * Writes the coupon as semicolon-separated lines. Page walks the grid rows from 1 and passes each
 * cell through Field, which first neutralises formula-like text and then quotes the result when
 * needed.
 */
#include "CouponCsv.h"

#include "CouponGrid.h"

namespace zeph {
namespace {

// "-1,5", "+2", "3.10": a spreadsheet takes these as numbers, not formulas.
bool IsNumber(std::string_view text) {
    // One leading sign is allowed, then digits with at most one ',' or '.', and at least one
    // digit: "3.10" passes, while "1,2,3" and "+" do not.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        text.remove_prefix(1);
    }
    bool digit = false;
    bool separator = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    return digit;
}

} // namespace

std::string CouponCsv::Neutralised(const std::string& text) {
    // Only a text whose first character is one of "=+-@", a tab or a CR is touched; a bare "-" and
    // numbers are left as they are.
    if (text.empty() || text.find_first_of("=+-@\t\r", 0) != 0 || text == "-" || IsNumber(text)) {
        return text;
    }
    return "'" + text;
}

std::string CouponCsv::Field(const std::string& shown) {
    const std::string text = Neutralised(shown);
    if (text.find_first_of(";\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

PageText CouponCsv::Page(const CouponGrid& grid) {
    PageText page;
    for (int row = 1; row < grid.RowCount(); ++row) {
        std::string line;
        for (int col = 0; col < CouponGrid::Columns; ++col) {
            line += Field(grid.Cell(row, col)) + ";";
        }
        page.Add(std::move(line));
    }
    return page;
}

} // namespace zeph
