#include "CouponCsv.h"

#include "CouponGrid.h"

namespace zeph {

std::string CouponCsv::Field(const std::string& text) {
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
