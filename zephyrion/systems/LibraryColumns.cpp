/*
 * Checks and stores a column list as the system's stored columns. Refusal walks the same entries
 * that Store will use and names the first problem it finds. Store is meant to run only after
 * Refusal gave nothing, because Store itself checks neither positions nor the selection size.
 */
#include "LibraryColumns.h"

#include <algorithm>

namespace zeph {

std::optional<std::string> LibraryColumns::Refusal(const ColumnList& list,
                                                   const SelectedMatches& selected) {
    // Every record is read with the first record's count, capped at MaxEntries, exactly as Store
    // will read it.
    const int entries = std::min(list.EntryCount(), SystemColumn::MaxEntries);
    int largest = 0;
    for (std::size_t j = 0; j < list.records.size(); ++j) {
        for (int i = 0; i < entries; ++i) {
            const int position = list.records[j][static_cast<std::size_t>(i)];
            // A zero byte within the entry count is an empty entry; the message counts columns
            // from 1.
            if (position == 0) {
                return EmptyEntryMessage(static_cast<int>(j) + 1);
            }
            largest = std::max(largest, position);
        }
    }
    // The largest position is checked first. Positions up to 14 against 12 selected matches ask
    // for 14.
    if (largest > selected.Count()) {
        return MissingMatchesMessage(largest);
    }
    // Ten entries per column against 8 selected matches ask for 10, even when every position is 8
    // or less.
    if (entries > selected.Count()) {
        return MissingMatchesMessage(entries);
    }
    return std::nullopt;
}

void LibraryColumns::Store(const ColumnList& list, const SelectedMatches& selected,
                           std::span<const MatchRecord, CouponTables::Slots> odds,
                           ColumnStore& store, OutcomeUsage& usage) {
    const int entries = std::min(list.EntryCount(), SystemColumn::MaxEntries);
    // Records beyond the store's capacity are dropped.
    const int count = std::min(static_cast<int>(list.records.size()), store.Capacity());
    // Usage is cleared so that only the new entries are counted.
    usage.clear();
    for (int j = 0; j < count; ++j) {
        const ColumnList::Record& record = list.records[static_cast<std::size_t>(j)];
        SystemColumn& column = store.Column(j);
        double product = 1.0;
        for (int i = 0; i < entries; ++i) {
            const int position = record[static_cast<std::size_t>(i)];
            // The row comes from OutcomeRow with index 0 for that position.
            const int row = selected.OutcomeRow(position, 0);
            column.SetEntry(i, position, row);
            // The odds multiply across the entries, so odds of 1.5, 2.0 and 3.0 give a product of
            // 9.0.
            product *= odds[static_cast<std::size_t>(selected.Code(position))].odds(row);
            usage.Add(row, position);
        }
        column.SetEntryCount(entries);
        column.SetOddsProduct(product);
    }
    store.SetCount(count);
}

std::string LibraryColumns::MissingMatchesMessage(int matches) {
    return "Δώσε Πρώτα το Πλήρες σου.Τουλάχιστον " + std::to_string(matches) +
           " Αγώνες .Δηλαδή επέλεξε τις αποδόσεις ( σημεία ) που Θέλεις να αντικαταστήσω.";
}

std::string LibraryColumns::EmptyEntryMessage(int column) {
    return "Η στήλη " + std::to_string(column) +
           " του αρχείου έχει κενή θέση αγώνα. Το αρχείο δεν φορτώθηκε.";
}

} // namespace zeph
