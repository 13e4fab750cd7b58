#pragma once

#include "MatchRecord.h"
#include "PageText.h"

#include <span>
#include <string>
#include <string_view>

namespace zeph {

class FlagMatrix;
class SelectedMatches;

// "m.htm", the system table for A4 paper: the selected matches with a mark under each chosen
// result and half-time/full-time pair. `WriteSystemTable` writes it and puts its table part
// on the clipboard.
class SystemTablePage {
  public:
    static constexpr const char* FileName = "m.htm";

    static PageText Page(const SelectedMatches& selected, std::span<const MatchRecord, 667> coupon,
                         const FlagMatrix& selection);
    // The clipboard part of a written page: from the first "<table" on, cut before the first
    // "</body>"; empty when the page holds no table.
    static std::string ClipboardPart(std::string_view page);
};

} // namespace zeph
