#include "ResultList.h"

#include <algorithm>

namespace zeph {

// UTF-8 byte order is character order, which is also the order of the list's own texts.
void ResultList::Sort(std::vector<std::string>& lines) {
    std::sort(lines.begin(), lines.end());
}

} // namespace zeph
