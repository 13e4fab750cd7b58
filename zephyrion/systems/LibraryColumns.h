#pragma once

#include "ColumnListFile.h"
#include "ColumnStore.h"
#include "CouponTables.h"
#include "MatchRecord.h"
#include "OutcomeUsage.h"
#include "SelectedMatches.h"

#include <optional>
#include <span>
#include <string>

namespace zeph {

// A column list taken as the stored columns of the system ("Φόρτωσε Σύστημα απο
// Βιβλιοθήκη"). The list holds positions only; the outcome of each entry is the smallest
// marked outcome of the selected match at that position, and the odds come from the coupon.
class LibraryColumns {
  public:
    // Why the list cannot become the stored columns of the current selection, or nothing:
    // an entry without a position (a zero byte within the entry count), or a position or an
    // entry count beyond the selected matches (MissingMatchesMessage, also with no selection).
    static std::optional<std::string> Refusal(const ColumnList& list,
                                              const SelectedMatches& selected);

    // Replaces the stored columns with the list (at most the store's capacity), every column
    // with the list's entry count, its outcome rows from `selected` and its odds product from
    // `CouponOddsTable` (slot = code of the entry's position); `OutcomeUsage` counts the new
    // entries only. Call it only when Refusal() gave nothing.
    static void Store(const ColumnList& list, const SelectedMatches& selected,
                      std::span<const MatchRecord, CouponTables::Slots> odds, ColumnStore& store,
                      OutcomeUsage& usage);

    // "Δώσε Πρώτα το Πλήρες σου.Τουλάχιστον " M " Αγώνες .Δηλαδή επέλεξε τις αποδόσεις
    // ( σημεία ) που Θέλεις να αντικαταστήσω."
    static std::string MissingMatchesMessage(int matches);
    // The refusal of a column with an empty entry (column counted from 1).
    static std::string EmptyEntryMessage(int column);
};

} // namespace zeph
