#include "OddsPaste.h"

#include "TextHelpers.h"

#include <algorithm>
#include <string>

namespace zeph {

int OddsPaste::Apply(std::string_view text, OddsGrid& grid, bool hundredAfterLast) {
    int row = -1;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        // Cells copied from a web page's table come separated by tabs: a tab is a space here.
        std::string tabless(text.substr(0, end));
        std::replace(tabless.begin(), tabless.end(), '\t', ' ');
        std::string_view line = tabless;
        if (end == std::string_view::npos) {
            text = {};
        } else {
            // CR LF, LF and a lone CR each end a line.
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            text.remove_prefix(end + (crlf ? 2 : 1));
        }
        if (line.find(' ') == std::string_view::npos) {
            continue;
        }
        ++row;
        int col = 0;
        for (;;) {
            const std::size_t space = line.find(' ');
            if (space == std::string_view::npos) {
                grid.SetCell(row, col++, std::string(Trim(line)));
                break;
            }
            grid.SetCell(row, col++, std::string(Trim(line.substr(0, space))));
            line = Trim(line.substr(space + 1));
        }
        if (hundredAfterLast) {
            grid.SetCell(row, col, "100");
        }
    }
    if (row > 0) {
        grid.SetRowCount(row + 1);
    }
    return row + 1;
}

} // namespace zeph
