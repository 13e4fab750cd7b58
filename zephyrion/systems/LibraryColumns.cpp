#include "LibraryColumns.h"

#include <algorithm>

namespace zeph {

void LibraryColumns::Store(const ColumnList& list, std::span<const int> firstMarkedRows,
                           ColumnStore& store, OutcomeUsage& usage) {
    const int entries = list.EntryCount();
    const int count = std::min(static_cast<int>(list.records.size()), store.Capacity());
    for (int j = 0; j < count; ++j) {
        const ColumnList::Record& record = list.records[static_cast<std::size_t>(j)];
        SystemColumn& column = store.Column(j);
        for (int i = 0; i < std::min(entries, SystemColumn::MaxEntries); ++i) {
            const int position = record[static_cast<std::size_t>(i)];
            const int row = position >= 1 && position <= static_cast<int>(firstMarkedRows.size())
                                ? firstMarkedRows[static_cast<std::size_t>(position - 1)]
                                : 0;
            column.SetEntry(i, position, row);
        }
        column.SetEntryCount(entries);
    }
    store.SetCount(count);
    usage.clear();
}

std::optional<int> LibraryColumns::Price(ColumnStore& store, OutcomeUsage& usage,
                                         const SelectedMatches& selected,
                                         std::span<const MatchRecord, CouponTables::Slots> odds) {
    int largest = 0;
    for (const SystemColumn& column : store.used()) {
        for (int i = 0; i < column.EntryCount(); ++i) {
            largest = std::max(largest, column.Position(i));
        }
    }
    if (largest > selected.Count()) {
        return largest;
    }
    for (SystemColumn& column : store.used()) {
        if (column.EntryCount() > selected.Count()) {
            return column.EntryCount();
        }
        double product = 1.0;
        for (int i = 0; i < column.EntryCount(); ++i) {
            const int position = column.Position(i);
            const int code = selected.Code(position);
            product *= odds[static_cast<std::size_t>(code)].odds(column.Row(i));
            usage.Add(column.Row(i), position);
        }
        column.SetOddsProduct(product);
    }
    return std::nullopt;
}

std::string LibraryColumns::MissingMatchesMessage(int matches) {
    return "Δώσε Πρώτα το Πλήρες σου.Τουλάχιστον " + std::to_string(matches) +
           " Αγώνες .Δηλαδή επέλεξε τις αποδόσεις ( σημεία ) που Θέλεις να αντικαταστήσω.";
}

} // namespace zeph
