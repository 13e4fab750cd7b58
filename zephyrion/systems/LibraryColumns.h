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
// Βιβλιοθήκη"). The list holds positions only; the outcome of each entry is the first marked
// outcome of the grid row at that position, and the odds come from the coupon.
class LibraryColumns {
  public:
    // Writes every record into the store (entry i: position from byte i, outcome row from
    // `firstMarkedRows` at that position, or 0 beyond it), every column with the list's entry
    // count; `ColumnCount` becomes the number of records and `OutcomeUsage` is cleared.
    static void Store(const ColumnList& list, std::span<const int> firstMarkedRows,
                      ColumnStore& store, OutcomeUsage& usage);

    // Prices the stored columns: each column's odds product from `CouponOddsTable` (slot =
    // code of the entry's position) and its entries counted in `OutcomeUsage`. Returns the
    // number of matches that must be selected first when `selected` has too few positions for
    // the largest position in any entry, or for a column's entry count; the columns stay
    // stored in that case.
    static std::optional<int> Price(ColumnStore& store, OutcomeUsage& usage,
                                    const SelectedMatches& selected,
                                    std::span<const MatchRecord, CouponTables::Slots> odds);

    // "Δώσε Πρώτα το Πλήρες σου.Τουλάχιστον " M " Αγώνες .Δηλαδή επέλεξε τις αποδόσεις
    // ( σημεία ) που Θέλεις να αντικαταστήσω."
    static std::string MissingMatchesMessage(int matches);
};

} // namespace zeph
