#pragma once

#include <string>
#include <vector>

namespace zeph {

// The result list of the main window (`ListBox2`) keeps its lines sorted as text.
class ResultList {
  public:
    // Sorts by character code, as the list compares its lines.
    static void Sort(std::vector<std::string>& lines);
};

} // namespace zeph
