#pragma once

#include "PageText.h"

namespace zeph {

class ColumnStore;
class SelectedMatches;

// "sel.html": the stored columns, one table row per column with its entries as
// "code : outcome" and the product of their odds.
class StoredColumnsPage {
  public:
    static constexpr const char* FileName = "sel.html";

    static PageText Page(const ColumnStore& columns, const SelectedMatches& selected);
};

} // namespace zeph
