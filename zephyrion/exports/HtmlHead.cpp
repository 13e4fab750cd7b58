/*
 * Opens alternating table rows: k = 2 gets the pinakas_monos class and k = 3 none.
 */
#include "HtmlHead.h"

namespace zeph {

std::string HtmlHead::RowClass(int k) {
    return k % 2 == 0 ? "Class=\"pinakas_monos\"" : "";
}

std::string HtmlHead::RowOpen(int k) {
    return "  <tr " + RowClass(k) + ">";
}

} // namespace zeph
